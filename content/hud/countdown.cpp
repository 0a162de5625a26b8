/*
 * Builds the full-screen panel that counts down to the fight, with the player's mission and the
 * two teams. The panel is switched off as soon as its TimerView exists, and the rest is built
 * beneath it. Player tags are left out: the view gets a template for each team and the lists to
 * put them in.
 */
#include "content/hud/hud_parts.h"
#include "metagame/match/player_tag.h"

namespace Aerovant::Content::HudKit {
namespace {

using namespace Gameplay;

// The colour is captured by value, so the template can be run long after this call has returned.
Template PlayerTagOf(Color color) {
    return [color](Object& root) {
        root.SetName("PlayerTag");
        root.Add<Ui::Rectangle>(Place::Sized(0, 84));
        root.Add<Ui::Image>(Ui::Sprite("kit/plate"), Theme::Navy.WithAlpha(0.92f));
        AddPlate(root, "Stripe", Place::At(Anchor::Left, {14, 0}, {6, 56}), color);
        auto& tag = root.Add<Metagame::PlayerTag>();
        tag.flag = AddFill(root, "Flag", Place::At(Anchor::Left, {38, 0}, {56, 42}), {});
        tag.nameText = AddLabel(root, "Name", Place::Fill({114, 0, 20, 0}), "", Theme::Heading.Aligned(Anchor::Left));
    };
}

// Returns the column for the tags, not the team's node. The column is 280 high, which three tags
// of 84 with two gaps of 14 fill exactly.
Object& AddTeamList(Object& parent, std::string name, float x, std::string title, Color color) {
    Object& team = AddNode(parent, std::move(name), Around(Anchor::Center, {x, -90}, {500, 340}));
    AddLabel(team, "Title", Place::Top(44), std::move(title), Spaced.Sized(28).Colored(color).Shadowed());
    return AddColumn(team, "Tags", Place::Fill({0, 60, 0, 0}), 14).Owner();
}

Ui::Text& AddMission(Object& parent, std::string name, std::string title, std::string task) {
    Ui::Text& label = AddLabel(parent, std::move(name), Place::Top(130, 18), std::move(title), Theme::Display);
    // The task is a child of the title, so switching the returned label switches both.
    AddLabel(label.Owner(), "Task", Place::Bottom(50, -44), std::move(task), Theme::Body);
    return label;
}

}  // namespace

void AddCountdown(Object& parent, GameplayView& view) {
    Object& root = AddFill(parent, "Countdown", Place::Fill(), Theme::Night.WithAlpha(0.55f)).Owner();
    auto& timer = Hidden(root.Add<TimerView>());
    view.timerView = timer;

    Object& mission = AddRibbon(root, "Mission", Around(Anchor::Center, {0, 290}, {1700, 226}), Glass).Owner();
    timer.attackLabel = AddMission(mission, "Attack", "ATTACK", "Sink the convoy before it reaches the harbour");
    // On the same spot as the attack label, so the two can't be read together.
    timer.defendLabel = AddMission(mission, "Defend", "DEFEND", "Keep the convoy afloat until it reaches the harbour");

    // The size tag applies to READY alone; the digits keep the label's 200.
    timer.steps = {"<size=72>READY</size>", "3", "2", "1"};
    timer.text = AddLabel(root, "Count", Around(Anchor::Center, {0, 0}, {520, 260}), "",
                          Theme::Display.Sized(200).Colored(Theme::Yellow).Shadowed());
    timer.allyList = AddTeamList(root, "Allies", -580, "YOUR TEAM", Theme::Ice);
    timer.enemyList = AddTeamList(root, "Enemies", 580, "ENEMY TEAM", Theme::Coral);
    timer.allyTagPrefab = PlayerTagOf(Theme::Ice);
    timer.enemyTagPrefab = PlayerTagOf(Theme::Coral);
}

}  // namespace Aerovant::Content::HudKit

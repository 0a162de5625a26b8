/*
 * Builds the instruments that the player only reads: radar, convoy bar with its route and rosters,
 * and health. The helpers create fixed numbers of icons up front and store them in lists, so the
 * components can switch, move and recolour what is there. Place in the tree carries meaning: what
 * has to turn, fade or be clipped together shares a parent, and what must not sits outside it.
 */
#include "combat/hud/alerts/overlay_controller.h"
#include "combat/hud/match/mission_objective_view.h"
#include "content/hud/hud_parts.h"
#include "content/tuning/tuning.h"

namespace Aerovant::Content::HudKit {
namespace {

using namespace Gameplay;

// Used for both the ships afloat and the wrecks on the route, so the two lists have the same
// length.
constexpr int MostShips = 4;
constexpr int RosterSize = 4;

Ui::Rectangle& AddViewBound(Object& parent, std::string name) {
    // The pivot is at the bottom, so the line starts in the middle of the radar and swings about
    // it. Its 200 reaches past the corners, which lie 135 * 1.41 = 191 away.
    const Place ray{Anchor::Center, Anchor::Center, Anchor::Bottom, {}, {2, 200}};
    Ui::Image& line = AddFill(parent, std::move(name), ray, Theme::Ice.WithAlpha(0.4f));
    return line.GetRectangle();
}

UiTeamContainer& AddRoster(Object& parent, std::string name, const Place& place, Vec2 align) {
    Object& row = AddRow(parent, std::move(name), place, 6, align).Owner();
    auto& roster = row.Add<UiTeamContainer>();
    for (int i = 0; i < RosterSize; ++i) {
        Object& node = AddNode(row, "Jet", Place::Sized(44, 44));
        auto& icon = node.Add<PlayerJetIcon>();
        icon.JetIcon = AddPicture(node, "Icon", Place::Fill(2), "icons/icon-aircraft");
        // The group is on the picture and not on the node, so fading the jet leaves the timer
        // readable.
        icon.jetCanvasGroup = icon.JetIcon->Owner().Add<Ui::Group>();
        icon.timerLabel = AddLabel(node, "Timer", Place::Fill({0, 4}), "", Theme::Heading.Sized(84));  // shrinks to fit
        roster.PlayerJetIcons.push_back(icon);
    }
    return roster;
}

void AddRoute(Object& parent, ShipProgressionUi& bar) {
    Object& route = AddPlate(parent, "Route", Place::At(Anchor::Bottom, {0, 18}, {380, 8}), Theme::Steel).Owner();
    bar.hpBackground = route.Require<Ui::Rectangle>();
    // Starts with no size, held by the left end of the route, so nothing shows as sailed at first.
    bar.hpFill = AddPlate(route, "Sailed", Place::At(Anchor::Left, {}, {}));
    bar.startIcon = AddPicture(route, "Start", Around(Anchor::Left, {}, {16, 16}), "kit/disc");
    bar.endIcon = AddPicture(route, "Harbour", Around(Anchor::Right, {12, 10}, {30, 30}), "hud/harbour");
    for (int i = 0; i < MostShips; ++i) {
        // The wrecks wait switched off at the route's left end, one for each ship that can be
        // lost.
        bar.destroyedShipsIndicator.push_back(
            Hidden(AddPicture(route, "Wreck", Around(Anchor::Left, {}, {26, 26}), "hud/wreck")));
    }
    bar.shipIcon = AddPicture(route, "Convoy", Around(Anchor::Left, {0, 6}, {36, 26}), "hud/ship").GetRectangle();
}

Object& AddObjective(Object& parent, std::string name, std::string text) {
    // Hangs under the bar with a gap of 6, since it is 34 high and ends 40 below. Both objectives
    // use this spot, so they can't be read together.
    Object& root = AddNode(parent, std::move(name), Place::At(Anchor::Bottom, {0, -40}, {0, 34}));
    MakePill(root, Glass, 20);
    auto& objective = root.Add<MissionObjectiveView>();
    objective.text = AddFittedLabel(root, "Text", "", Spaced.Sized(19).Colored(Theme::Snow));
    objective.SetText(text);
    return root;
}

}  // namespace

void AddRadar(Object& parent, GameplayView& view) {
    Object& root = AddPlate(parent, "Radar", Place::At(Anchor::TopLeft, {Margin, -Margin}, {280, 280}), Glass).Owner();
    auto& radar = root.Add<RadarSystem>();
    radar.data = Tuning().radarData.Get();
    // At 0.75 the grid of 400 still measures 300, more than the 270 that the mask lets through.
    radar.gridScaleMin = 0.75f;
    radar.gridScaleMax = 1.5f;
    radar.nominalDistance = 115;
    view.radarSystem = radar;

    // The inset leaves 270 of the 280. View and grid are larger, so without clipping they would
    // spill over the plate.
    Object& mask = AddNode(root, "Mask", Place::Fill(5));
    mask.Require<Ui::Rectangle>().clipsChildren = true;
    radar.viewBackground =
        AddPicture(mask, "View", Place::Sized(380, 380), "hud/radar-view", Theme::Ice.WithAlpha(0.3f));
    radar.viewBackground->fillMethod = Ui::FillMethod::Radial;
    radar.viewBoundLeft = AddViewBound(mask, "LeftBound");
    radar.viewBoundRight = AddViewBound(mask, "RightBound");
    // Grid and pins hang here so that they turn as one, while the player's pin, the view sector
    // and its bounds stay outside.
    Object& pivot = AddNode(mask, "Pivot");
    radar.pivot = pivot.Require<Ui::Rectangle>();
    radar.grid =
        AddPicture(pivot, "Grid", Place::Sized(400, 400), "hud/radar-grid", Theme::Mist.WithAlpha(0.3f)).GetRectangle();
    radar.display = AddNode(pivot, "Pins", Place()).Require<Ui::Rectangle>();
    AddPicture(mask, "Player", Place::Sized(26, 26), "hud/pin-player");

    auto& warning = root.Add<OverlayController>();
    warning.defaultColor = Theme::Snow.WithAlpha(0.35f);
    warning.warningColor = Theme::Coral;
    // On the root and not in the mask, so the frame covers the whole plate and isn't cut at its
    // edge.
    warning.image = AddPicture(root, "Frame", Place::Fill(), "hud/radar-frame", warning.defaultColor);
}

void AddConvoyBar(Object& parent, GameplayView& view) {
    Object& root = AddPlate(parent, "ConvoyBar", Place::At(Anchor::Top, {0, -Margin}, {820, 100}), Glass).Owner();
    auto& bar = root.Add<ShipProgressionUi>();
    bar.BlueColor = Theme::Ice;
    bar.RedColor = Theme::Coral;
    bar.playerHealthData = Tuning().playerHealthData.Get();
    bar.teamAContainer = AddRoster(root, "Allies", Place::Left(170, 22), Anchor::Left);
    bar.teamBContainer = AddRoster(root, "Enemies", Place::Right(170, 22), Anchor::Right);
    view.shipProgressionUi = bar;

    bar.counterText = AddLabel(root, "TimeLeft", Place::At(Anchor::Top, {-100, -6}, {180, 50}), "",
                               Theme::Heading.Sized(38).Aligned(Anchor::Left));
    Object& afloat = AddRow(root, "Ships", Place::At(Anchor::Top, {80, -12}, {220, 34}), 10, Anchor::Right).Owner();
    for (int i = 0; i < MostShips; ++i)
        bar.shipLives.push_back(AddPicture(afloat, "Ship", Place::Sized(42, 30), "hud/ship"));
    AddRoute(root, bar);

    view.attackerObjective = AddObjective(root, "AttackObjective", "SINK THE CONVOY");
    view.defenderObjective = AddObjective(root, "DefendObjective", "PROTECT THE CONVOY");
}

void AddHealth(Object& parent, GameplayView& view) {
    Object& root = AddPlate(parent, "Health", Place::At(Anchor::Bottom, {0, Margin}, {560, 56}), Glass).Owner();
    AddPicture(root, "Icon", Place::At(Anchor::Left, {18, 0}, {28, 28}), "icons/icon-heart");
    view.hpAnimation = root.Add<HPAnimation>();
    // The gauge ends at 360 and the lives begin at 560 - 16 - 170 = 374, so a wider gauge would
    // soon run into them.
    view.hpAnimation->progressBar = AddBar(root, "Gauge", Place::At(Anchor::Left, {60, 0}, {300, 16}), Theme::Mint);
    view.livesText = AddLabel(root, "LivesLeft", Place::Right(170, 16), "", Small);
}

}  // namespace Aerovant::Content::HudKit

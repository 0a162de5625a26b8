/*
 * Lays out a static screen that shows the two teams' orders side by side under a title, with a
 * button to restart the scene.
 */
#include "content/hangar/hangar_scenes.h"
#include "content/kit/kit.h"
#include "content/screens/debug_screens.h"

namespace Aerovant::Content {
namespace {

// The icon hangs from the panel's top; the orders wrap in what is left below the name, from 290
// down.
void AddOrders(Object& row, const std::string& team, std::string_view icon, Color color, std::string orders) {
    Object& panel = AddPanel(row, team, Place::Sized(700, 520));
    AddPicture(panel, "Icon", Place::At(Anchor::Top, {0, -Theme::Margin}, {140, 140}), icon, color);
    AddLabel(panel, "Team", Place::Top(70, 210), team, Theme::Title.Colored(color));
    AddLabel(panel, "Orders", Place::Fill({60, 290, 60, Theme::Margin}), std::move(orders), Theme::Body.Wrapped());
}

}  // namespace

void BuildBriefingScene(Scene& scene) {
    Object& root = scene.AddObject("");
    MakeScreen(root, "Briefing");
    AddFill(root, "Background", Place::Fill(), Theme::Slate).bottomColor = Theme::Night;
    AddLabel(root, "Title", Place::At(Anchor::Center, {0, 340}, {1200, 130}), "BRIEFING", Theme::Display);

    // Panels need the row's object as parent, hence the owner. Two of 700 leave 100 of the 1500
    // for the gap.
    Object& row = AddRow(root, "Teams", Place::At(Anchor::Center, {0, -60}, {1500, 520}), Theme::Margin).Owner();
    AddOrders(row, "ATTACK", "icons/icon-aim", Theme::Coral,
              "Sink every ship of the convoy before it reaches its destination.");
    AddOrders(row, "DEFEND", "icons/icon-objective", Theme::Ice, "Keep the attackers off the convoy until it is safe.");
    scene.Instantiate(BuildRestartSceneButton);
}

}  // namespace Aerovant::Content

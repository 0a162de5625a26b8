/*
 * Builds three separate debug screens, each on its own root and in the same high sorting order.
 * The caches panel hands its controller a tab template, a container for the tabs and a view of the
 * selection. The debug text returns its component so that the caller can connect it further, while
 * the restart button needs nothing beyond the component on it.
 */
#include "content/screens/debug_screens.h"

#include "combat/debug/caches_panel.h"
#include "combat/debug/restart_scene_button.h"
#include "content/kit/kit.h"

namespace Aerovant::Content {
namespace {

// Twice the overlay order, so that these screens sort above the overlays too.
constexpr int DebugOrder = 2 * Theme::OverlayOrder;
constexpr float RowHeight = 72;

void BuildTab(Object& root) {
    root.SetName("Tab");
    root.Add<Ui::Rectangle>(Place::Sized(0, RowHeight));
    root.Add<Ui::Image>(ButtonSprite(ButtonColor::Original));
    root.Add<Ui::Button>();
    root.Add<Gameplay::PanelTabButton>().Text = AddLabel(root, "Label", Place::Fill(12), "", Theme::Body);
}

}  // namespace

void BuildCachesPanel(Object& root) {
    MakeScreen(root, "CachesPanel", DebugOrder);
    // Only the canvas is switched off, not the object, so the panel starts undrawn while its
    // components stay in place.
    root.Require<Ui::Canvas>().SetEnabled(false);
    root.Add<Gameplay::CachesPanelTabController>();

    Object& panel = AddPanel(root, "Panel", Place::At(Anchor::Right, {-Theme::Gap, 0}, {560, 380}));
    Object& column = AddColumn(panel, "Rows", Place::Fill(Theme::Gap), 12).Owner();
    AddLabel(column, "Title", Place::Sized(0, RowHeight), "Caches", Theme::Heading);

    auto& controller = root.Add<Gameplay::PanelController>();
    controller.panelConfig.SetData({{std::make_shared<Gameplay::OverridableJetAttributes>("JetAttributes")}});
    controller.tabPrefab = BuildTab;
    // The tabs get the height that the fixed rows leave: of 380, the title, selection and button
    // take 72 + 40 + 72, three gaps take 36, and the rest is padding.
    controller.tabsContainer = AddColumn(column, "Tabs", Place::Flexible(), 12).Owner();
    Ui::Text& selection = AddLabel(column, "Selection", Place::Sized(0, 40), "", Theme::Caption);
    controller.selectionView = selection.Owner().Add<Gameplay::CachesPanelEntryView>();
    controller.selectionView->hierarchyPathPreview = selection;
    controller.saveToClipboardButton =
        AddButton(column, "CopyButton", Place::Sized(0, RowHeight), "COPY AS JSON", ButtonColor::White).button;
}

Gameplay::DebugText& AddDebugText(Object& root) {
    MakeScreen(root, "DebugText", DebugOrder);
    auto& text = root.Add<Gameplay::DebugText>();
    text.labelsContainer = AddColumn(root, "Labels", Place::At(Anchor::Bottom, {0, 120}, {520, 120}), 0).Owner();
    // Adds a line whose caption fills the left side, with an empty value label laid over it and
    // aligned right. It returns the value, not the caption. The container must be set before the
    // first call, and three lines of 40 use up its height of 120.
    const auto addLine = [&](const std::string& name) -> Ui::Text& {
        const Ui::TextStyle style = Theme::Caption.Colored(Theme::Snow).Shadowed();
        Object& line =
            AddLabel(*text.labelsContainer, name, Place::Sized(0, 40), name, style.Aligned(Anchor::Left)).Owner();
        return AddLabel(line, "Value", Place::Fill(), "", style.Aligned(Anchor::Right));
    };
    text.accelerometerLabel = addLine("Accelerometer");
    text.gyroDataLabel = addLine("Tilt");
    text.pingLabel = addLine("Ping");
    return text;
}

void BuildRestartSceneButton(Object& root) {
    MakeScreen(root, "RestartScene", DebugOrder);
    const Place corner = Place::At(Anchor::TopRight, {-Theme::Gap, -Theme::Gap}, {240, RowHeight});
    AddButton(root, "RestartButton", corner, "RESTART").button.Owner().Add<Gameplay::RestartSceneButton>();
}

}  // namespace Aerovant::Content

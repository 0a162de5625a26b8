/*
 * Builds the HUD's passing messages: the damage overlay, the warning and hit toasts, and the feed
 * of kills. Overlays and toasts are created once with zero alpha, and the components wired up here
 * bring them into view later. The feed works differently: it gets a builder function and starts
 * without rows.
 */
#include "combat/hud/alerts/toast_manager.h"
#include "content/hud/hud_parts.h"
#include "content/tuning/tuning.h"

namespace Aerovant::Content::HudKit {
namespace {

using namespace Gameplay;

Ui::Image& AddVignette(Object& parent, std::string name, Color color) {
    Ui::Image& image = AddPicture(parent, std::move(name), Place::Fill(), "hud/vignette", color.WithAlpha(0));
    image.stretches = true;
    return image;
}

/// `height` is above the middle of the screen.
Ui::Group& AddToast(Object& parent, std::string name, float height, std::string_view icon, std::string text,
                    Color color, Color ribbon = Glass) {
    // One group holds ribbon, icon and text, so a single alpha fades the whole toast.
    Ui::Group& toast = AddFadedGroup(parent, std::move(name), Around(Anchor::Center, {0, height}, {520, 50}));
    AddRibbon(toast.Owner(), "Ribbon", Place::Fill(), ribbon);
    Object& row = AddRow(toast.Owner(), "Row", Place::Fill(), 14).Owner();
    AddPicture(row, "Icon", Place::Sized(30, 30), icon, color);
    AddFittedLabel(row, "Text", std::move(text), Spaced.Sized(26).Colored(color));
    return toast;
}

// The builder for one row. The width of 0 is a start value, since the pill fits itself to its
// children, which stand in the order they are added: agent, weapon, victim.
void BuildKillFeedRow(Object& root) {
    root.SetName("Kill");
    root.Add<Ui::Rectangle>(Place::Sized(0, 46));
    MakePill(root, Glass, 18, 14);

    auto& row = root.Add<DeathLogElement>();
    row.canvasGroup = root.Add<Ui::Group>();
    row.agentText = AddFittedLabel(root, "Agent", "", Small);
    row.image = AddFill(root, "Weapon", Place::Sized(30, 30), Theme::Snow);
    row.targetText = AddFittedLabel(root, "Victim", "", Small);
}

}  // namespace

void AddAlerts(Object& parent, GameplayView& view) {
    view.damageOverlay =
        AddFill(parent, "DamageOverlay", Place::Fill(), Theme::Coral.WithAlpha(0)).Owner().Add<DamageOverlay>();

    Object& root = AddNode(parent, "Alerts");
    auto& toasts = root.Add<ToastManager>();
    toasts.warningColor = Theme::Coral;
    // The warning colour with zero alpha, which is also how the vignette starts, so a blend
    // between the two changes opacity and not hue.
    toasts.defaultColor = Theme::Coral.WithAlpha(0);
    toasts.overlay = AddVignette(root, "WarningOverlay", Theme::Coral);

    // Those that can be up together have a line each.
    toasts.warningToast = AddToast(root, "MissileWarning", 318, "hud/warning", "INCOMING MISSILE", Theme::Snow,
                                   Color::Hex(0xD81E45, 0.92f));
    // Shares a line with the missile warning. Lines are 56 apart and toasts 50 high, so neighbours
    // keep a gap of 6, while two toasts on one line would cover each other.
    toasts.cautionToast = AddToast(root, "Caution", 318, "hud/warning", "ENEMY LOCK", Theme::Yellow);
    toasts.stallAlertIndicator = AddToast(root, "Stall", 262, "hud/warning", "STALL", Theme::Yellow);
    toasts.hitToast = AddToast(root, "HitToast", 150, "icons/icon-missile", "HIT", Theme::Snow);
    toasts.missToast = AddToast(root, "MissToast", 150, "icons/icon-missile", "MISS", Theme::Mist);
    toasts.destroyedToast = AddToast(root, "DestroyedToast", 206, "icons/icon-death", "DESTROYED", Theme::Yellow);
    toasts.convoyDamageToast = AddToast(root, "ConvoyToast", 206, "hud/ship", "CONVOY DAMAGED", Theme::Coral);
}

void AddKillFeed(Object& parent, GameplayView& view) {
    // Three rows fit the height: 3 * 46 plus two gaps of 8 make 154 of the 160.
    Ui::LineLayout& column =
        AddColumn(parent, "KillFeed", Place::At(Anchor::TopRight, {-Margin, -150}, {600, 160}), 8, Anchor::TopRight);
    // Lets a row keep the width of its own text instead of filling the 600.
    column.stretchesChildren = false;

    auto& feed = column.Owner().Add<DeathLogView>();
    feed.data = Tuning().deathLogData.Get();
    feed.elementPrefab = BuildKillFeedRow;
    feed.allyColor = Theme::Ice;
    feed.enemyColor = Theme::Coral;
    feed.missileImage = Ui::Sprite("icons/icon-missile");
    feed.rifleImage = Ui::Sprite("icons/icon-machinegun");
    feed.suicideImage = Ui::Sprite("icons/icon-death");
    view.deathLogView = feed;
}

}  // namespace Aerovant::Content::HudKit

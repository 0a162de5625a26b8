/*
 * Builds the bar along the top of a screen, the page below it and the fuel gauge. `AddTopBar` lays
 * a strip, puts the `TopBar` component on it and fills a row from left to right; the helpers
 * create the widgets and store references to them in that component or in the smaller views it
 * refers to. The texts start empty, and no button gets its handler here.
 */
#include "content/screens/top_bar.h"

#include "content/kit/motion.h"

namespace Aerovant::Content {
namespace {

constexpr float ItemHeight = 76;

/// A rounded button with a picture at its left end.
Ui::Button& AddChip(Object& row, std::string name, float width, std::string_view icon) {
    auto& chip = AddPlate(row, std::move(name), Place::Sized(width, ItemHeight)).Owner().Add<Ui::Button>();
    // An empty `icon` leaves the left end free, as the rank chip needs for its own badge.
    if (!icon.empty()) AddPicture(chip.Owner(), "Icon", Place::At(Anchor::Left, {14, 0}, {46, 46}), icon);
    return chip;
}

// Adds a plus sign and an amount to a chip. The icon ends at 14 + 46 = 60 from the left and the
// plus begins 14 + 24 = 38 from the right, so the insets of 68 and 46 leave 8 on either side of
// the text.
Ui::Text& AddBalance(Object& chip, Color color) {
    AddPicture(chip, "Plus", Place::At(Anchor::Right, {-14, 0}, {24, 24}), "kit/plus", Theme::Mist);
    return AddLabel(chip, "Amount", Place::Fill({68, 0, 46, 0}), "",
                    Theme::Heading.Sized(32).Colored(color).Aligned(Anchor::Left));
}

void AddPlayerName(Views::TopBar& bar, Object& row) {
    Object& plate = AddPlate(row, "Player", Place::Sized(340, ItemHeight)).Owner();
    Object& content = AddNode(plate, "PlayerName");
    auto& view = content.Add<Views::PlayerNameView>();
    // The group is on the content and not on the plate, so what the view does through it leaves
    // the plate as it is.
    view.canvasGroup = content.Add<Ui::Group>();
    bar.playerNameView = view;

    // The flag and the name divide the content at 88: this tap area ends where the next one
    // begins. Change both numbers together, or the areas overlap or leave a gap.
    bar.changeFlagButton = AddTapArea(content, "ChangeFlagButton", Place::Left(88));
    view.flag = AddPicture(bar.changeFlagButton->Owner(), "Flag", Place::Fill({16, 12, 12, 12}), "flags/default");
    bar.changeNameButton = AddTapArea(content, "ChangeNameButton", Place::Fill({88, 0, 0, 0}));
    view.valueText = AddLabel(bar.changeNameButton->Owner(), "Name", Place::Fill({4, 0, 16, 0}), "",
                              Theme::Heading.Sized(32).Aligned(Anchor::Left));
}

void AddPlayerRank(Views::TopBar& bar, Object& row) {
    bar.ranksButton = AddChip(row, "RanksButton", 210, "");
    Object& chip = bar.ranksButton->Owner();
    auto& view = chip.Add<Views::PlayerRankView>();
    bar.playerRankView = view;

    view.icon = AddFill(chip, "Badge", Place::At(Anchor::Left, {8, 0}, {62, 62}), {});
    // The badge is a plain fill without a picture so far, so it stays hidden until something
    // enables it.
    view.icon->SetEnabled(false);
    // The badge ends at 8 + 62 = 70; the rank and the experience bar both start 8 beyond it.
    view.text = AddLabel(chip, "Rank", Place::Top(38, 8).Inset({78, 0, 14, 0}), "",
                         Theme::Heading.Sized(26).Aligned(Anchor::Left));
    view.xpFill = AddBar(chip, "Experience", Place::Bottom(12, 14).Inset({78, 0, 16, 0}), Theme::Mint);
    // With its pivot at the left end, the fill keeps that end in place when its width changes, and
    // grows to the right.
    view.xpFill->GetRectangle().pivot = Anchor::Left;
}

}  // namespace

Views::TopBar& AddTopBar(Object& screen, BackButton back) {
    const Place square = Place::Sized(ItemHeight + 4, ItemHeight + 2);

    // 128 - 16 = 112 high, the rest being the gap. `AddPage` starts its page at the same 112, so
    // the two must change together.
    Ui::Image& strip = AddFill(screen, "TopBar", Place::Top(TopBarHeight - 16), Theme::Night.WithAlpha(0.9f));
    // The strip takes the taps that fall between its buttons, so they don't reach what lies
    // beneath.
    strip.GetRectangle().isHitTarget = true;
    AddFill(strip.Owner(), "Rule", Place::Bottom(2), Theme::Steel);
    auto& bar = strip.Owner().Add<Views::TopBar>();
    Object& row = AddRow(strip.Owner(), "Items", Place::Fill({Theme::Gap, 0}), 14).Owner();

    // `bar.backButton` is assigned only when the button exists, so users of the bar must allow for
    // its absence.
    if (back == BackButton::Shown) bar.backButton = AddIconButton(row, "BackButton", square, "kit/back");
    AddPlayerName(bar, row);
    AddPlayerRank(bar, row);
    // The flexible title takes the width left over, which pushes the items after it to the right
    // end.
    bar.viewTitleText = AddLabel(row, "ViewTitle", Place::Flexible(1, {0, ItemHeight}), "",
                                 Theme::Heading.Sized(30).Colored(Theme::Mist));

    bar.fuelButton = AddChip(row, "FuelButton", 216, "icons/icon-gas");
    bar.fuelTankView = AddFuelTank(bar.fuelButton->Owner(), "FuelTank", Place::Fill({62, 22, 14, 22}));
    bar.softCurrencyButton = AddChip(row, "SoftCurrencyButton", 226, "icons/icon-soft");
    bar.softCurrency = AddBalance(bar.softCurrencyButton->Owner(), Theme::Gold);
    bar.hardCurrencyButton = AddChip(row, "HardCurrencyButton", 200, "icons/icon-hard");
    bar.hardCurrency = AddBalance(bar.hardCurrencyButton->Owner(), Theme::Ice);
    bar.rankingButton = AddIconButton(row, "RankingButton", square, "icons/icon-ranking");
    bar.settingsButton = AddIconButton(row, "SettingsButton", square, "kit/gear");
    return bar;
}

Object& AddPage(Object& screen) {
    Ui::Image& ground = AddFill(screen, "Ground", Place::Fill(), Theme::Navy);
    ground.bottomColor = Theme::Night;
    ground.GetRectangle().isHitTarget = true;
    return AddNode(screen, "Page", Place::Fill({0, TopBarHeight - 16, 0, 0}));
}

Views::FuelTankView& AddFuelTank(Object& parent, std::string name, const Place& place) {
    constexpr Color fuel = Color::Hex(0xFF9A3D);

    Object& tank = AddNode(parent, std::move(name), place);
    // The layers share one rectangle and are stacked in the order of the calls, so reordering the
    // calls below changes which one covers which.
    const auto addLayer = [&](const char* layer, Color color) -> Ui::Image& {
        Ui::Image& image = AddPicture(tank, layer, Place::Fill(), "fuel/ten", color);
        image.stretches = true;
        return image;
    };
    // The dark backdrop is not handed to the view, so it stays whole whatever the fuel level.
    addLayer("Empty", Theme::Night.WithAlpha(0.8f));

    auto& view = tank.Add<Views::FuelTankView>();
    view.fullTenChargesSprite = Ui::Sprite("fuel/ten");
    view.fullTenChargesWithGlowSprite = Ui::Sprite("fuel/ten-glow");
    view.fullTwelveChargesSprite = Ui::Sprite("fuel/twelve");
    view.fullTwelveChargesWithGlowSprite = Ui::Sprite("fuel/twelve-glow");
    view.fuelBlinkingFillImage = addLayer("Blinking", fuel);
    view.fuelGlowFillImage = addLayer("Glow", {});
    view.fuelFillImage = addLayer("Solid", fuel);
    view.ZeroFill();
    // The pulse is put on this layer's own object, which leaves the other layers steady.
    Pulse(view.fuelBlinkingFillImage->Owner(), 0.15f, 0.6f);
    return view;
}

}  // namespace Aerovant::Content

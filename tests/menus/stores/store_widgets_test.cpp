/*
 * Checks the pieces that the stores are made of: the aircraft card, the attribute bars, the
 * pictures of currency packs and the price of skipping a delivery. The widget tests instantiate
 * content on a bare screen, call Setup with values of their own and read back sprites, texts and
 * lengths. The bars move over time, so their test steps the world first. The skip price is a plain
 * function and needs no world.
 */
#include "app/data/definitions/skip_delivery_cost_data.h"
#include "content/screens/aircraft_cards.h"
#include "content/screens/currency_store.h"
#include "menus/cards/aircraft_item.h"
#include "menus/currency_store/store_view.h"
#include "menus/upgrade_store/upgrade_store_view_controller.h"
#include "tests/support/game/driver.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Aerovant;

class StoreWidgets : public WorldTest {
protected:
    StoreWidgets() { Content::MakeScreen(screen, "Screen"); }

    // A bar is drawn by scaling it along x, so its scale is the share of the maximum that it
    // shows.
    static float Length(std::string_view bar) { return Driver::Require(bar).LocalScale().x; }

    Object& screen = NewObject();
};

TEST_F(StoreWidgets, ACardShowsItsStatusAndReportsEachTapOnce) {
    auto& card = screen.Instantiate(Content::BuildAircraftCard).Require<Views::AircraftItem>();
    std::vector<std::string> tapped;
    card.ItemSelected.Add(this, [&](const std::string& id) { tapped.push_back(id); });
    // An empty sprite stands for a hidden status image. That keeps a hidden one apart from an
    // image still holding the sprite of the call before.
    const auto statusWhen = [&](bool isSelected, bool isOwned) {
        card.Setup("vandal", "Vandal", 9999, 2, {}, false, isSelected, isOwned);
        return card.statusBackgroundImage->IsLive() ? card.statusBackgroundImage->sprite : Ui::Sprite();
    };

    EXPECT_EQ(statusWhen(true, true), card.selectedBgSprite);
    EXPECT_EQ(statusWhen(false, true), card.activeBgSprite);
    EXPECT_EQ(statusWhen(false, false), Ui::Sprite());
    EXPECT_FALSE(card.aircraftImage->IsLive());
    // The card has been set up three times by now, and one tap must still be reported once: a
    // repeated Setup adds no further report.
    Driver::Tap("AircraftCard");
    EXPECT_THAT(tapped, testing::ElementsAre("vandal"));
}

TEST_F(StoreWidgets, TheBarsMoveToTheNewestValuesAndSkipAMaximumOfZero) {
    const auto& panel = Content::AddAttributesPanel(screen, Ui::Anchor::Center, {}, 0);
    Metagame::Aircraft aircraft;
    aircraft.BaseAttributes = {.Durability = 100, .Speed = 1500, .FirePower = 1.004f};
    // Speed is left out and so has a maximum of zero, although the aircraft has 1500 of it.
    // Maneuverability is the reverse: a maximum, but no value.
    const Metagame::AircraftAttributes maxima{.Durability = 200, .Maneuverability = 90, .FirePower = 2};

    panel.Setup(aircraft, maxima, {.Durability = 100}, {});
    StepFor(0.4);
    // The second call arrives while the bars are still moving to the first values, and they have
    // to end at the newer ones.
    panel.Setup(aircraft, maxima, {.Durability = 20}, {.Durability = 100});
    StepFor(0.6);

    // (100 + 20) / 200 = 0.6 for the bar. The preview adds the other 100: 220 / 200 = 1.1, and is
    // not cut at the full length.
    EXPECT_FLOAT_EQ(Length("Durability/Bar"), 0.6f);
    EXPECT_FLOAT_EQ(Length("Durability/Preview"), 1.1f);
    // 1.004 is shown without its tiny fraction.
    EXPECT_EQ(Driver::TextOf("Firepower/Value"), "1");
    EXPECT_EQ(Driver::TextOf("Maneuverability/Value"), "0");
    EXPECT_FALSE(Driver::Find("Firepower/Gain") || Driver::Find("Firepower/Preview"));
    // Dividing by a maximum of zero would give no usable length, so the bar stays at 0 and the log
    // says why.
    EXPECT_EQ(Length("Speed/Bar"), 0);
    EXPECT_TRUE(log.Contains("No aircraft has any Speed"));
}

TEST_F(StoreWidgets, PacksBeyondThePicturesTakeTheLastAndWithoutAnyShowNone) {
    auto& view = screen.Instantiate(Content::BuildStoreView).Require<Views::StoreView>();
    // Hard packs have no picture at all, and the two soft packs share a single one.
    view.hardPackImages.clear();
    view.softPackImages.resize(1);
    Metagame::PurchasableItems items;
    for (const auto& [id, currency, dollars] : {std::tuple("gems.small", "hard", 5),
                                                {"gems.big", "hard", 20},
                                                {"coins.small", "soft", 1},
                                                {"coins.big", "soft", 10}}) {
        items.Iaps[id] = {{.Quantity = 100, .Selector = "currency", .UsdPrice = dollars, .Currency = {currency}}};
    }
    view.Setup(items);
    log.TakeErrors("call Initialize");  // the prices: no store module runs here
    Step();

    // No value means that the image is hidden, which is not the same as an image shown with an
    // empty sprite.
    const auto picture = [&](const std::string& pack) -> std::optional<Ui::Sprite> {
        const Ui::Image& image = *Driver::Require("StoreView/" + pack).Require<Views::CurrencyStoreCell>().image;
        return image.IsLive() ? std::optional(image.sprite) : std::nullopt;
    };
    EXPECT_EQ(picture("gems.big"), std::nullopt);
    EXPECT_EQ(picture("gems.small"), std::nullopt);
    // With one picture the last is also the first, so both soft packs take index 0.
    EXPECT_EQ(picture("coins.big"), view.softPackImages[0]);
    EXPECT_EQ(picture("coins.small"), view.softPackImages[0]);
}

TEST(SkipPrice, EachStretchOfTheWaitCostsItsTiersRate) {
    const auto price = Views::UpgradeStoreViewController::CalculateSkipDeliveryCost;
    // Each tier gives the second from which it applies and its rate from there up to the tier
    // above; the highest start comes first.
    const std::vector<Metagame::SkipDeliveryCost> tiers = {{600, 0.1f}, {60, 0.5f}, {0, 1}};
    const std::pair<int64_t, int64_t> cases[] = {{900, 360}, {61, 61}, {30, 30}, {0, 0}, {-5, 0}};
    // 900 s split into 300 at 0.1, 540 at 0.5 and 60 at 1: 30 + 270 + 60 = 360. 61 s come to 60.5
    // and cost 61. A wait that is over, or negative, costs nothing.
    for (const auto& [seconds, diamonds] : cases) EXPECT_EQ(price(tiers, seconds), diamonds) << seconds;
    EXPECT_EQ(price({}, 900), 0);
}

}  // namespace
}  // namespace Testing

/*
 * Plays the menus' stores as a player would: taps and drags on named widgets, then compares the
 * texts, pictures and balances on the screen. A test first calls Start, with a JSON text where it
 * needs its own prices, upgrades, ranks or packs, and then opens a screen from the main menu.
 * Purchases are followed through their popup, their wait and their result. Several tests then call
 * Restart and look again, which tells what was really stored from what the menus merely showed.
 */
#include "combat/damage/jet_health_system.h"
#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/ui/ui.h"
#include "menus/currency_store/store_cell.h"
#include "menus/hangar/hangar_controller.h"
#include "metagame/requestors/metagame_requestor_collection.h"
#include "platform/stand_ins/test_store.h"
#include "services/clock/app_date_time.h"
#include "tests/support/game/match_journey.h"

namespace Testing {
namespace {

using namespace Driver;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class Stores : public MatchJourney {
protected:
    // Returns once the main menu has gone, so that the bare names a test uses next, such as
    // "ActionButton", are looked up on the screen that replaced it.
    static void Open(const std::string& button) {
        TapWhenReady("HangarView/" + button);
        WaitUntilGone("HangarView");
        Step(2);
    }

    // Waits for the popup to go, so that a later look at "GenericPopup" cannot read the text of
    // the one just answered.
    static void Answer(const std::string& button) {
        TapWhenReady("GenericPopup/" + button);
        WaitUntilGone("GenericPopup");
    }

    /// Taps the card with that name, and lets the carousel and the camera settle.
    static void Choose(std::string_view name) {
        TapAt(Card(name).Require<Ui::Rectangle>().ScreenRect().Center());
        StepFor(1);
    }

    // Matches the text shown on the card, not the name of its object. Each child of the carousel's
    // content needs a "Name" text, since the result of Find is used unchecked. An unknown name
    // throws, which fails the test, so the reference returned is valid until the cards are
    // rebuilt.
    static Object& Card(std::string_view name) {
        for (Object* const card : Require("Cards/Content").Children()) {
            if (card->Find("Name")->Require<Ui::Text>().Value() == name) return *card;
        }
        throw std::runtime_error(fmt::format("There is no card \"{}\"", name));
    }

    static std::string Texts(std::string_view path) { return TextsIn(Require(path)); }
    static std::string Balances() { return TextOf("SoftCurrencyButton") + " and " + TextOf("HardCurrencyButton"); }
    // Needs a hangar controller in the loaded scenes, since the pointer found is dereferenced at
    // once.
    static Menus::HangarController& Hangar() { return *Scenes::Get().FindComponent<Menus::HangarController>(); }
};

// Follows one upgrade through its three states: bought, delivered and claimed. The level goes up
// with the claim, not with the delivery.
TEST_F(Stores, AnUpgradeIsBoughtAwaitedAndClaimed) {
    // Level 1 costs nothing and is the starting level. Level 2 costs 250 coins, takes 2 seconds
    // and adds 12.5 to a durability of 100, so the store shows "100 + 12.5" before the claim and
    // 112.5 after it.
    Start(R"({"aircrafts": {"kestrel": {"Upgrades": {"fuselage": [{"Name": "kestrel:fuselage:1", "Level": 1},
        {"Name": "kestrel:fuselage:2", "Level": 2, "AttributesIncrement": {"DurabilityIncrease": 12.5},
         "PurchaseInfo": {"Soft": 250, "DeliverTime": 2}}]}}}})");
    Open("UpgradeButton");
    Choose("Fuselage");
    EXPECT_EQ(Hangar().UpgradeCamera->currentUpgradeType, Metagame::UpgradePartName::Fuselage);
    EXPECT_EQ(Texts("Durability"), "Durability 100 + 12.5");
    EXPECT_EQ(Texts("ActionButton"), "UPGRADE <sprite name=icon-soft> 250");

    // Being shown again must not double the button's listener, which would answer with "Upgrade failed".
    Object& screen = Require("UpgradeStoreView");
    screen.SetActive(false);
    screen.SetActive(true);
    Tap("ActionButton");
    EXPECT_FALSE(Find("GenericPopup"));
    // 1,000 - 250 = 750, already shown right after the tap, while the delivery is still under way.
    EXPECT_EQ(Balances(), "750 and 60");

    WaitFor("ActionButton/Claim");
    Screenshot("upgrade-store-claim");
    // The delivery has arrived, yet the card stays at level 1 until the next tap claims it.
    EXPECT_EQ(TextsIn(Card("Fuselage")), "Fuselage Level 1");
    Tap("ActionButton");
    EXPECT_EQ(TextsIn(Card("Fuselage")), "Fuselage Level 2");
    // At the highest level the button has nothing left to sell. The balance read after the restart
    // shows that this tap cost nothing.
    Tap("ActionButton");
    Screenshot("upgrade-store-maxed");

    Restart();
    Open("UpgradeButton");
    Choose("Fuselage");
    EXPECT_EQ(Texts("Durability"), "Durability 112.5");
    EXPECT_EQ(Texts("ActionButton"), "MAX LEVEL");
    EXPECT_EQ(Balances(), "750 and 60");
}

// Buys a long delivery, restarts in the middle of it, and then pays to end it. The cockpit's
// delivery stands in the way of the fuselage's upgrade until then.
TEST_F(Stores, ADeliveryOutlastsARestartBlocksOtherUpgradesAndCanBeSkipped) {
    // The skip costs 11, one above what is bought without a question, for as long as the test can take.
    Start(R"({"skip_delivery_costs": [{"TimeSec": 0, "CostSeconds": 0.0001}],
        "aircrafts": {"kestrel": {"Upgrades": {"cockpit": [{"Name": "kestrel:cockpit:1", "Level": 1},
            {"Name": "kestrel:cockpit:2", "Level": 2, "PurchaseInfo": {"Hard": 10, "DeliverTime": 109000}},
            {"Name": "kestrel:cockpit:3", "Level": 3, "PurchaseInfo": {"Soft": 1000, "DeliverTime": 109000}}]}}}})");
    Open("UpgradeButton");
    Tap("ActionButton");
    // Level 2 is paid in diamonds, 60 - 10 = 50, and leaves the coins alone.
    EXPECT_EQ(Balances(), "1,000 and 50");

    Restart();
    Open("UpgradeButton");
    // 109000 seconds are 1 day, 6 hours, 16 minutes and 40 seconds. The prefix stops after the
    // first digit of the minutes, so it holds from 16 minutes down to 10. The price is 109000 *
    // 0.0001 = 10.9, shown as 11.
    EXPECT_THAT(Texts("ActionButton"), AllOf(StartsWith("SKIP 1d6h1"), EndsWith("<sprite name=icon-hard> 11")));
    Choose("Fuselage");
    Tap("ActionButton");
    EXPECT_THAT(Texts("GenericPopup"), StartsWith("Upgrade failed"));
    Answer("CloseButton");

    Choose("Cockpit");
    Screenshot("upgrade-store-waiting");
    Tap("ActionButton");
    // The brackets belong to the markup around the number. They keep 11 from being found inside a
    // longer number such as 110.
    EXPECT_THAT(Texts("GenericPopup"), AllOf(StartsWith("Buy Kestrel"), HasSubstr(">11<")));
    // The left button declines and the right one confirms. Declining leaves 50 diamonds, and
    // confirming leaves 50 - 11 = 39.
    Answer("LeftButton");
    EXPECT_EQ(Balances(), "1,000 and 50");
    Tap("ActionButton");
    Answer("RightButton");
    EXPECT_EQ(Balances(), "1,000 and 39");
    EXPECT_EQ(TextsIn(Card("Cockpit")), "Cockpit Level 2");

    // Level 2 has to outlast a restart with no claim of its own: skipping the wait also finished
    // the upgrade.
    Restart();
    Open("UpgradeButton");
    EXPECT_EQ(TextsIn(Card("Cockpit")), "Cockpit Level 2");
    Tap("ActionButton");  // exactly the coins' threshold
    // Level 3 costs 1,000 coins and 1,000 are there, so a balance equal to the price is enough and
    // ends at 0.
    EXPECT_EQ(Balances(), "0 and 39");
}

// The sums to follow: 1,000 coins against a price of 6,000, then 1,000 + 5,500 = 6,500 with the
// pack, then 6,500 - 6,000 = 500 once the aircraft is bought.
TEST_F(Stores, APlayerShortOfCoinsBuysAPackThenTheAircraftAndFliesIt) {
    Start();
    Open("AircraftButton");
    EXPECT_TRUE(IsShown("Equipped"));
    // A Ref becomes empty when its object is destroyed. The check after the drag thus proves that
    // the old model was removed, not just hidden behind the new one.
    const Ref<Object> firstModel = Hangar().HangarJet->jetObjectPivot->Children().back();
    const Vec2 middle = CenterOf("Cards");
    // Drags to the left by the width of one card, which moves the carousel on by one aircraft.
    Drag(middle, middle - Vec2(Card("Vandal").Require<Ui::Rectangle>().ScreenRect().Size().x, 0), 0.25, 0.3);
    StepFor(1);
    EXPECT_FALSE(firstModel);
    EXPECT_EQ(TextOf("Attributes/Title"), "Vandal");
    EXPECT_EQ(Texts("BuyButton"), "BUY 6,000");

    Tap("BuyButton");
    // The popup names what is missing, 6,000 - 1,000 = 5,000, and not the price.
    EXPECT_THAT(Texts("GenericPopup"), AllOf(HasSubstr("icon-soft"), HasSubstr(">5,000<")));
    TapWhenReady("GenericPopup/RightButton");
    // The store is not there yet when the tap returns, so the next tap has to wait for it.
    EXPECT_FALSE(Find("StoreView"));
    TapWhenReady("StoreView/coins.5500");
    // The way back is closed while a purchase is running, and open again by the time the success
    // mark has been shown.
    EXPECT_FALSE(CanTap("StoreView/BackButton"));
    WaitFor("coins.5500/Success");
    EXPECT_EQ(Balances(), "6,500 and 60");
    StepFor(0.7);
    Screenshot("currency-store-purchased");
    Tap("StoreView/BackButton");

    TapWhenReady("BuyButton");
    Answer("RightButton");
    // The equip button takes the place of the buy button once the aircraft has arrived, hence the
    // wait.
    TapWhenReady("EquipButton");
    EXPECT_TRUE(IsShown("Equipped"));
    Tap("BackButton");
    WaitFor("HangarView");

    Restart();
    EXPECT_EQ(Balances(), "500 and 60");
    Open("AircraftButton");
    EXPECT_EQ(TextOf("Attributes/Title"), "Vandal");
    EXPECT_TRUE(IsShown("Equipped"));
    Tap("BackButton");
    StartQuietPractice();
    // Checks the jet in the match itself, as the menus could show the Vandal as equipped while the
    // match still loaded another aircraft.
    const GameplayJetData& flown = Player().Require<JetHealthSystem>().GameplayJetData();
    EXPECT_EQ(flown.aircraftPrefabData->AircraftPrefabDataId(), "mig23Model");
    EXPECT_EQ(flown.totalAttributes.Speed, 1600);
}

// Replaces the session before buying, so that anything the old one left listening to the
// platform's store would show. Credited once, the pack gives 1,000 + 5,500 = 6,500; credited
// twice, it would give 12,000.
TEST_F(Stores, APackBoughtInALaterSessionIsCreditedOnce) {
    Start();
    const Ref session = game.Session();
    // The backend goes away while the app is paused, and the popup about it comes up before the
    // app resumes. No button is tapped: after the resume the loading view passes and the main menu
    // returns.
    Application::Get().NotifyPause(true);
    backend->Restart();
    WaitFor("GenericPopup");
    Application::Get().NotifyPause(false);
    WaitUntilGone("LoadingView");
    WaitFor("HangarView");
    ASSERT_FALSE(session) << "a new session, with a store manager of its own";

    Open("StoreButton");
    TapWhenReady("StoreView/coins.5500");
    WaitFor("coins.5500/Success");
    // Leaves a second credit the time to arrive before the balance is read.
    StepFor(1);
    EXPECT_EQ(Balances(), "6,500 and 60");
    Tap("StoreView/BackButton");
    Restart();
    EXPECT_EQ(Balances(), "6,500 and 60");
}

// Covers two ways to charge wrongly: tapping again before the backend has answered, and opening
// the store although the player declined.
TEST_F(Stores, AnAircraftThatIsOnItsWayIsNotChargedAgain) {
    Start(R"({"aircrafts": {"vandal": {"PurchaseInfo": {"Soft": 400}}}})");
    Open("AircraftButton");
    Choose("Vandal");
    // Within one frame, so that the reply cannot come between them.
    for (int tap = 0; tap < 3; ++tap) Require("BuyButton").Require<Ui::Button>().OnClick();
    // 1,000 - 400 = 600. A second charge would have left 200.
    EXPECT_EQ(Balances(), "600 and 60");
    WaitFor("EquipButton");

    Choose("Tempest");
    Choose("Wraith");
    Tap("BuyButton");
    // 840 diamonds are missing with 60 in hand, so the price is 900.
    EXPECT_THAT(Texts("GenericPopup"), AllOf(HasSubstr("icon-hard"), HasSubstr(">840<")));
    Answer("LeftButton");
    // After a "yes" the store opens a little later than the tap, so its absence is checked after
    // two more steps and not at once.
    Step(2);
    EXPECT_FALSE(Find("StoreView"));
}

TEST_F(Stores, AFailedPackPurchaseIsReportedAndCreditsNothing) {
    Start();
    Open("StoreButton");
    // Has to be set before the pack is tapped, as it decides how the test store answers that
    // purchase.
    Platform::TestStore::Get().outcome = Platform::TestStore::Outcome::Failure;
    TapWhenReady("diamonds.500");
    WaitFor("diamonds.500/Failure");
    EXPECT_THAT(Texts("GenericPopup"), HasSubstr("Purchase failed. Please try again later."));
    Answer("CloseButton");
    // The failure mark on the pack goes away after the popup is closed, which leaves the pack
    // ready for another try.
    WaitUntilGone("diamonds.500/Failure");
    EXPECT_EQ(Balances(), "1,000 and 60");
    EXPECT_EQ(log.TakeErrors("failed"), 1);

    Tap("HardCurrencyButton");  // would open a second store, which the back button would only close
    // A single tap has to lead to the main menu, which it would not do with two stores open on top
    // of each other.
    Tap("BackButton");
    WaitFor("HangarView");
}

TEST_F(Stores, PacksRunFromTheDearestDownAndExtraOnesShareTheLastPicture) {
    // None of these four coin packs may show up: two are null, one has an empty list and one sells
    // something other than currency. The pack of a single diamond is added below the cheapest of
    // the others.
    Start(R"({"purchasables": {"Iaps": {"coins.26000": null, "coins.70000": null, "coins.150000": [],
        "coins.2000": [{"Quantity": 1, "Selector": "paint", "UsdPrice": 2}],
        "diamonds.1": [{"Quantity": 1, "Selector": "currency", "UsdPrice": 1, "Currency": {"Type": "hard"}}]}}})");
    Open("StoreButton");
    WaitFor("DIAMONDS");
    EXPECT_THAT(Texts("DIAMONDS"),
                testing::MatchesRegex("DIAMONDS 6,500 [$.0-9]+ BEST VALUE BEST VALUE 3,000 .* 80 .* 1 .*"));
    // MatchesRegex compares the whole text, so these two packs have to be the only ones under
    // "COINS".
    EXPECT_THAT(Texts("COINS"),
                testing::MatchesRegex("COINS 12,000 [$.0-9]+ MOST POPULAR MOST POPULAR 5,500 [$.0-9]+"));

    const auto pictureOf = [](const char* id) { return Require(id).Require<Views::CurrencyStoreCell>().image->sprite; };
    // The pictures run out at diamonds.80, and the cheaper diamonds.1 after it gets the same one,
    // while diamonds.220 before it still has its own.
    EXPECT_EQ(pictureOf("diamonds.1"), pictureOf("diamonds.80"));
    EXPECT_NE(pictureOf("diamonds.80"), pictureOf("diamonds.220"));
    const auto widthOf = [](const char* node) { return Require(node).Require<Ui::Rectangle>().Size().x; };
    // Four columns with three gaps of 20 between them: cells 200 wide would give 4 * 200 + 60 =
    // 860. The two coin packs stand above each other and take up one column.
    EXPECT_EQ(widthOf("DIAMONDS"), 4 * widthOf("diamonds.1") + 3 * 20);
    EXPECT_EQ(widthOf("COINS"), widthOf("diamonds.1"));
}

// Two scales are at work. The top bar and the overview measure progress between neighbouring
// ranks, and the cards between major ones. Ranks without "Major", here b2 and b3, get no card to
// themselves.
TEST_F(Stores, TheLadderShowsTheMajorRanksAroundThePlayer) {
    Start(R"({"new_player": {"Xp": 2500}, "ranks": [
        {"Id": "a", "Name": "Cadet", "Abbreviation": "CDT", "XpNeeded": 0, "Major": true},
        {"Id": "b", "Name": "Airman", "Abbreviation": "AMN", "XpNeeded": 1000, "Major": true},
        {"Id": "b2", "Name": "Airman II", "Abbreviation": "AMN", "XpNeeded": 1500},
        {"Id": "b3", "Name": "Airman III", "Abbreviation": "AMN", "XpNeeded": 3500},
        {"Id": "c", "Name": "Major", "Abbreviation": "MAJ", "XpNeeded": 5000, "Major": true, "HardCurrencyReward": 40}]})");
    const auto fillOf = [](const char* bar) { return Require(bar).Require<Ui::Rectangle>().anchorMax.x; };
    const auto topBarFill = [] { return Require("RanksButton/Bar").LocalScale().x; };
    // From b2 at 1500 to b3 at 3500: (2500 - 1500) / 2000 = 0.5.
    EXPECT_EQ(topBarFill(), 0.5f);

    TapWhenReady("RanksButton");
    Step(2);
    EXPECT_EQ(fillOf("Overview/Bar"), 0.5f);
    EXPECT_EQ(Texts("Cards/a"), "Cadet COMPLETED");
    // From b at 1000 to the next major rank at 5000: 1,500 of 4,000 are done, which fills 0.375 of
    // the bar.
    EXPECT_EQ(Texts("Cards/b"), "Airman EXPERIENCE 1,500 4,000");
    EXPECT_EQ(fillOf("Cards/b/Bar"), 0.375f);
    EXPECT_EQ(Texts("Cards/c"), "Major REWARD 40 Diamonds");
    // Tapping the ranks button on the ladder itself must not open a second one, or the ladder
    // would still be found after going back once.
    Tap("RanksView/RanksButton");
    Tap("RanksView/BackButton");
    EXPECT_FALSE(Find("RanksView"));

    // 5000 is exactly what the last rank needs. With no rank to follow, the bars are full and the
    // card shows 5000 - 5000 = 0 without a goal.
    game.Caches().Player().UpdatePlayerXP(5000);
    EXPECT_EQ(topBarFill(), 1);
    Tap("RanksButton");
    Step(2);
    EXPECT_EQ(Texts("Cards/c"), "Major EXPERIENCE 0");
    EXPECT_EQ(fillOf("Cards/c/Bar"), 1);
}

// Fills the top bar with long numbers and a name of wide letters, then draws each store and the
// ladder, where texts that are too long for their place would show.
TEST_F(Stores, EveryScreenIsDrawnWithTheLargestBalances) {
    Start(R"({"new_player": {"SoftCurrency": 999999999, "HardCurrency": 9999999, "Xp": 9000}})");
    game.Caches().Player().UpdatePlayerName("WWWWWWWWWWWW");
    const auto draw = [](const char* name) {
        StepFor(1.2);
        ScreenshotAllShapes(name);
    };
    Open("UpgradeButton");
    draw("upgrade-store");
    Tap("BackButton");
    Open("AircraftButton");
    Choose("Vandal");
    draw("aircraft-store");
    Choose("Kestrel");
    Screenshot("aircraft-store-equipped");
    Tap("SoftCurrencyButton");
    WaitFor("COINS");
    draw("currency-store");
    Tap("StoreView/RanksButton");
    draw("rank-ladder");

    const auto leftOf = [](const char* node) { return Require(node).Require<Ui::Rectangle>().ScreenRect().min.x; };
    // The ladder opens scrolled so that this card lines up with the left edge of the overview,
    // give or take 1.
    EXPECT_NEAR(leftOf("Cards/sgt1"), leftOf("Overview"), 1);
    // Pulls the card to where the other one stands, so the ladder moves by the distance between
    // the two.
    Drag(CenterOf("Cards/sgt1"), CenterOf("Cards/lt1"));
    draw("rank-ladder-scrolled");
}

}  // namespace
}  // namespace Testing

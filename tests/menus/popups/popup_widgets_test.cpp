/*
 * Builds the fuel, leaderboard and settings popups with their content builders and checks what a
 * player would read, tap or see move. Each test gets its view from Build, which puts the popup in
 * the active scene and runs a frame, then calls the view's setters or taps through the driver.
 * Values go straight into the views, so no cache or connection is needed. Where a popup redraws or
 * animates, the world has to be stepped before the result is read.
 */
#include "content/screens/fuel_popup.h"
#include "content/screens/leaderboard_popup.h"
#include "content/screens/settings_popup.h"
#include "menus/fuel/fuel_details_view.h"
#include "menus/ranking/ranking_view.h"
#include "menus/settings/settings_view.h"
#include "tests/support/game/driver.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Aerovant;
using namespace std::chrono_literals;

class PopupWidgets : public WorldTest {
protected:
    template <class View>
    static View& Build(void (*build)(Object&)) {
        // View appears in the return type alone, so callers have to name it, and it must be a
        // component on the popup's root. The scene holds the popup, which is why a reference can
        // be returned.
        Object& popup = Scenes::Get().Active().Instantiate(build);
        Step();
        return popup.Require<View>();
    }
};

TEST_F(PopupWidgets, TheFuelTankShowsTheChargesTheWaitAndTheRefillPrice) {
    auto& view = Build<Views::FuelDetailsView>(Content::BuildFuelDetailsView);
    // 3 of 10 charges fill the tank to 0.3. The blinking part shows the charge on its way: (3 + 1)
    // / 10 = 0.4.
    view.SetupNonFullTank(3, 10, 1h + 5min, {.Hard = 50});
    EXPECT_EQ(view.titleText->Value(), "FUEL TANK");
    EXPECT_FLOAT_EQ(view.playerTankView->fuelFillImage->fillAmount, 0.3f);
    EXPECT_FLOAT_EQ(view.playerTankView->fuelBlinkingFillImage->fillAmount, 0.4f);
    // The tank beside the price shows what a refill gives, so its glow is full and its plain fill
    // empty.
    EXPECT_EQ(view.playerRefillTankView->fuelGlowFillImage->fillAmount, 1);
    EXPECT_EQ(view.playerRefillTankView->fuelFillImage->fillAmount, 0);
    EXPECT_EQ(view.timeUntilFreeFuelText->Value(), "Next slot refill in <color=#A1AF37>1h5m0s</color>.");
    EXPECT_EQ(view.buyRefillAmount->Value(), "REFILL NOW! <sprite name=icon-hard> 50");
    EXPECT_TRUE(Driver::IsShown("BuyRefillButton"));
    EXPECT_FALSE(Driver::Find("FullTank"));

    // An empty wait reads 0s, not a blank.
    view.UpdateFreeFuelTimeRemaining({});
    EXPECT_EQ(view.timeUntilFreeFuelText->Value(), "Next slot refill in <color=#A1AF37>0s</color>.");
    // A price in coins shows its coins, not the diamonds that it has none of.
    view.SetupNonFullTank(0, 5, 1s, {.Soft = 400});
    EXPECT_EQ(view.buyRefillAmount->Value(), "REFILL NOW! <sprite name=icon-soft> 400");

    // The two states exclude each other: going to the full tank hides the whole part with the
    // price and the wait.
    view.SetupFullTank();
    EXPECT_EQ(view.titleText->Value(), "YOUR TANK IS FULL");
    EXPECT_TRUE(Driver::IsShown("FullTank/OkButton"));
    EXPECT_FALSE(Driver::Find("NonFullTank"));
}

TEST_F(PopupWidgets, TheLeaderboardHasARowForEachMemberInTheOrderGiven) {
    auto& view = Build<Views::RankingView>(Content::BuildRankingView);
    std::vector<Metagame::Member> members;
    // Scores fall as ranks rise: rank 1 has 999 and rank 100 has 900, so a row out of place would
    // show in its text.
    for (int rank = 1; rank <= 100; ++rank) members.push_back({fmt::format("Pilot {}", rank), rank, 1000 - rank});
    view.SetMembers(members);
    // A second call has to replace the rows; appending them would leave 200.
    view.SetMembers(members);  // in place of the first rows
    Step();

    // The span only looks at the layout's children, so it is taken after the last change and not
    // used once the list is emptied below.
    const std::span<Object* const> rows = view.layout->Children();
    ASSERT_EQ(rows.size(), 100);
    const auto texts = [](const Object* row) {
        return fmt::format("{} {} {}", row->Find("Position")->Require<Ui::Text>().Value(),
                           row->Find("Name")->Require<Ui::Text>().Value(),
                           row->Find("Score")->Require<Ui::Text>().Value());
    };
    // Ranks 1, 2 and 100 cover three different ordinal endings.
    EXPECT_EQ(texts(rows[0]), "1st Pilot 1 999pt");
    EXPECT_EQ(texts(rows[1]), "2nd Pilot 2 998pt");
    EXPECT_EQ(texts(rows[99]), "100th Pilot 100 900pt");

    view.SetMembers({});
    Step();
    EXPECT_TRUE(view.layout->Children().empty());
}

TEST_F(PopupWidgets, TheControlsChoiceWrapsRoundBothWays) {
    auto& view = Build<Views::SettingsView>(Content::BuildSettingsView);
    // Steps before reading, so that the text is the one left by the latest tap or build.
    const auto shown = [] {
        Step();
        return Driver::TextOf("DefaultControls/Value");
    };
    EXPECT_EQ(shown(), "BASIC");
    // There are two choices, so two taps forward come back to the first, and one tap back from the
    // first lands on the last.
    Driver::Tap("DefaultControls/NextButton");
    EXPECT_EQ(shown(), "HYBRID");
    Driver::Tap("DefaultControls/NextButton");
    EXPECT_EQ(shown(), "BASIC");
    Driver::Tap("DefaultControls/PreviousButton");
    EXPECT_EQ(shown(), "HYBRID");
    EXPECT_EQ(view.DefaultControlScheme(), 1);

    // A stored value out of range is brought round before anything reads it.
    view.SetDefaultControlScheme(-3);
    // -3 modulo 2 is 1, the second choice.
    EXPECT_EQ(view.DefaultControlScheme(), 1);
    // The remainder of C++ takes the sign of the dividend: -4 % 3 is -1. Mod gives 2 instead,
    // which can serve as an index.
    const std::tuple<int, int, int> mods[] = {{0, 2, 0}, {5, 2, 1}, {-1, 2, 1}, {-4, 3, 2}};
    for (const auto& [a, b, mod] : mods) EXPECT_EQ(Views::ChoiceSetting::Mod(a, b), mod) << a << " mod " << b;
}

TEST_F(PopupWidgets, ASwitchSlidesOverAndTurnsBackMidWayWhenTappedAgain) {
    auto& view = Build<Views::SettingsView>(Content::BuildSettingsView);
    Views::ToggleSetting& toggle = *view.invertYAxisSetting;
    // The handle's position runs from 0 when off to the background's width less its own when on.
    const float travel = toggle.background->Size().x - toggle.handle->Size().x;
    const auto handle = [&] { return toggle.handle->position.x; };

    // The value changes at the tap, while the handle is still on its way between the two ends.
    Driver::Tap("InvertYAxis");
    EXPECT_TRUE(view.InvertYAxis());
    EXPECT_GT(handle(), 0);
    EXPECT_LT(handle(), travel);
    // The second tap comes mid-way, so the handle has to turn back from where it is. A jump to
    // either end would fail the checks that follow.
    Driver::Tap("InvertYAxis");
    EXPECT_FALSE(view.InvertYAxis());
    const float turned = handle();
    EXPECT_GT(turned, 0);
    Step();
    EXPECT_LT(handle(), turned);
    StepFor(0.5);
    EXPECT_NEAR(handle(), 0, 0.5f);

    Driver::Tap("InvertYAxis");
    StepFor(0.5);
    EXPECT_NEAR(handle(), travel, 0.5f);
    // The fill reaches to the middle of the handle. With a background 100 wide and a handle of 40,
    // travel is 60 and the fill (60 + 20) / 100 = 0.8.
    EXPECT_NEAR(toggle.fill->fillAmount, (travel + toggle.handle->Size().x / 2) / toggle.background->Size().x, 0.01f);
    // The taps on one switch must not reach the other two.
    EXPECT_FALSE(view.AutoCalibrateGyro() || view.SpringThrustLever());
}

}  // namespace
}  // namespace Testing

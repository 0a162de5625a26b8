/*
 * Drives the battle screen through taps: the fuel gauge and its refusal, a double tap on a mode
 * button, a failed and a cancelled search, and a room that does not answer. Each test that needs
 * special backend options sets them before OpenBattleScreen. From there the tests act through
 * Driver or on the view itself, and read the results from the screen, the game's caches and the
 * recorded analytics events.
 */
#include <csignal>

#include "combat/screens/battle_view.h"
#include "content/match/match_scene.h"
#include "engine/core/scenes.h"
#include "services/analytics/analytics.h"
#include "services/analytics/analytics_logger.h"
#include "tests/support/child_process.h"
#include "tests/support/free_port.h"
#include "tests/support/game/match_journey.h"

namespace Testing {
namespace {

/// The names of the analytics events that the game sends.
struct EventNames : Orlo::Modules::AnalyticsModule::IAnalyticsLogger {
    void LogEvent(const std::string& eventId, const Orlo::TextMap&, bool) override { names.push_back(eventId); }

    std::vector<std::string> names;
};

class BattleScreen : public MatchJourney {
protected:
    // Looks the view up at each call, so no test holds on to one that has since been closed.
    static Views::Battle::BattleView& View() {
        return Driver::Require("BattleView").Require<Views::Battle::BattleView>();
    }
};

TEST_F(BattleScreen, TheGaugeShowsWhatAMatchCostsAndTooLittleFuelIsRefused) {
    backendOptions.tuning = R"({"energy": {"MaxCharges": 10, "ChargesPerMatch": 5}})";
    OpenBattleScreen();
    game.Caches().Energy().Consume(3);
    // 10 - 3 = 7 charges are left. The steady fill shows what would remain after a match, (7 - 5)
    // / 10, and the blinking one what is there now, 7 / 10; the gap between them is the cost.
    EXPECT_FLOAT_EQ(View().FuelView().fuelFillImage->fillAmount, 0.2f);
    EXPECT_FLOAT_EQ(View().FuelView().fuelBlinkingFillImage->fillAmount, 0.7f);
    EXPECT_FALSE(Driver::IsShown("AttackButton"));
    Driver::ScreenshotAllShapes("battle");

    // Leaves 4 charges, one fewer than a match needs.
    game.Caches().Energy().Consume(3);
    Driver::Tap("StartButton");
    WaitFor("GenericPopup");
    EXPECT_EQ(Driver::TextOf("GenericPopup/Message"), "You don't have enough fuel!\n(5 required)");
    Driver::Tap("MainButton");
    WaitUntilGone("GenericPopup");

    Driver::Tap("PracticeButton");
    StepFor(0.3);
    EXPECT_FALSE(Driver::IsShown("FuelButton"));
    Driver::Screenshot("battle-practice");

    View().SetupViewForFirstBattleStep();
    EXPECT_TRUE(Driver::CanTap("AttackButton") && Driver::CanTap("StartButton"));
    EXPECT_FALSE(Driver::IsShown("OnlineButton") || Driver::IsShown("DefendButton"));
    Driver::Screenshot("battle-first");

    Driver::Tap("BattleView/BackButton");
    EXPECT_TRUE(Driver::IsShown("HangarView"));
}

TEST_F(BattleScreen, ASecondTapDoesNotLoadTheMatchAgain) {
    OpenBattleScreen();
    int loads = 0;
    // Counts the loads but still builds the real scene, which the countdown below depends on.
    Scenes::Get().Register("MatchScene", [&](Scene& scene) {
        ++loads;
        Content::BuildMatchScene(scene);
    });
    // Both clicks come without a step between them, before the first can have changed the screen.
    View().attackButton->OnClick();
    View().attackButton->OnClick();
    WaitFor("Countdown");
    // Gives a second load time to show itself.
    Step(3);
    EXPECT_EQ(loads, 1);
}

TEST_F(BattleScreen, AFailedSearchCanBeTriedAgainAndCancelledAndCostsNoFuel) {
    // With no room to offer and no wait for one, the backend fails the search at once.
    backendOptions.maxRooms = 0;
    backendOptions.roomWaitMs = 0;
    OpenBattleScreen();
    const int fuel = game.Caches().Energy().Charges();
    const auto events = std::make_shared<EventNames>();
    Orlo::Modules::Analytics::AddLogger(events);

    Driver::Tap("StartButton");
    WaitFor("MatchmakingView/Error");
    StepFor(0.2);
    Driver::Screenshot("matchmaking-failed");

    // A frozen backend cannot answer, so the second search is still waiting when the counter
    // reaches 3 s and the cancel button is tapped.
    backend->Process().Signal(SIGSTOP);
    Driver::Tap("TryAgainButton");
    StepFor(3.2);
    EXPECT_EQ(Driver::TextOf("Waiting/Seconds"), "03s");
    Driver::Screenshot("matchmaking");
    Driver::Tap("CancelButton");
    backend->Process().Signal(SIGCONT);
    WaitUntilGone("MatchmakingView");
    EXPECT_TRUE(Driver::CanTap("StartButton"));
    EXPECT_EQ(game.Caches().Energy().Charges(), fuel);
    // The one error is from the first search; the cancelled one must not count as another.
    EXPECT_EQ(std::ranges::count(events->names, "MatchmakingError"), 1);
    EXPECT_EQ(std::ranges::count(events->names, "MatchmakingCancelled"), 1);
}

TEST_F(BattleScreen, ARoomThatCannotBeReachedLeadsBackToTheHangar) {
    // A lone player finds no partner for a match of two, so the only result is the one that the
    // test sends in by hand, with a port on which no room listens.
    backendOptions.matchSize = 2;
    OpenBattleScreen();
    Driver::Tap("StartButton");
    game.Session().Requestors()->Matchmaking().OnMatchFindSuccess(
        {.Host = "127.0.0.1", .Port = FreePort(), .PlayerIndex = 0, .Players = {{"Ace", "FR", 0}}});

    WaitFor("GenericPopup");
    EXPECT_EQ(log.TakeErrors("timed out"), 1);
    EXPECT_EQ(Driver::TextOf("GenericPopup/Title"), "FAILED TO CONNECT");
    Driver::Tap("MainButton");
    WaitFor("HangarView");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace Testing

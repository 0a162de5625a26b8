/*
 * Opens the popups behind the main menu's top bar, for fuel, leaderboard and settings, and closes
 * them in different ways: by button, by a tap beside the panel and by the back key. The tests look
 * at what each way leaves behind: charges and diamonds, replies that come too late, and saved
 * settings. Two of them stop or restart the backend, or the whole game, in between, to separate
 * what is stored from what is only shown.
 */
#include <csignal>

#include "app/data/preferences/settings.h"
#include "combat/hud/controls/lever_system.h"
#include "engine/core/application.h"
#include "menus/settings/setting_widgets.h"
#include "metagame/ranking/ranking_client.h"
#include "metagame/requestors/metagame_requestor_collection.h"
#include "platform/client_settings.h"
#include "services/clock/app_date_time.h"
#include "tests/support/child_process.h"
#include "tests/support/game/match_journey.h"

namespace Testing {
namespace {

using namespace Driver;

class TopBarPopups : public MatchJourney {
protected:
    /// Taps a top-bar button of the main menu, and lets the popup fade in.
    static void Open(const std::string& button, const std::string& popup) {
        TapWhenReady("HangarView/" + button);
        WaitFor(popup);
        StepFor(0.6);
    }

    static void Close(const std::string& popup, const std::string& button = "CloseButton") {
        Tap(popup + "/" + button);
        WaitUntilGone(popup);
    }

    /// On the backdrop, beside the panel.
    static void TapBeside(const std::string& popup) {
        TapAt(Vec2(30));
        WaitUntilGone(popup);
    }

    /// As the phone's back key does.
    void PressBack() const { game.Session().Wireframe().CurrentViewController()->OnApplicationBackKeyPressed(); }

    // Sends a score without going through the menus. A failed ASSERT leaves this helper but not
    // the test that called it. Result is asked for after the task is done.
    static void Submit(std::string id, std::string name, int32_t score) {
        const Task<> submitting = Metagame::RankingClient::SubmitScore(std::move(id), std::move(name), score);
        ASSERT_TRUE(WaitUntil([&] { return submitting.IsDone(); }));
        submitting.Result();
    }

    static std::string Texts(std::string_view path) { return TextsIn(Require(path)); }
    static std::string Balances() { return TextOf("SoftCurrencyButton") + " and " + TextOf("HardCurrencyButton"); }
};

// The 60 diamonds pay for one refill at 50. The 10 that are left make the second attempt fail.
TEST_F(TopBarPopups, FuelIsRefilledForDiamondsUntilTheyRunShort) {
    Start(R"({"energy": {"MaxCharges": 10, "FreeRechargeDurationSeconds": 3900, "RefillPurchaseInfo": {"Hard": 50}}})");
    // Takes three of the ten charges, as the countdown needs a slot to refill.
    game.Caches().Energy().Consume(3);
    Open("FuelButton", "FuelDetailsView");
    EXPECT_EQ(TextOf("FuelDetailsView/Title"), "FUEL TANK");
    // 3900 seconds are 1h5m0s. The pattern also takes 1h4m50s to 1h4m59s, which leaves the test
    // ten seconds to get here.
    EXPECT_THAT(TextOf("NextCharge"),
                testing::MatchesRegex("Next slot refill in <color=#A1AF37>(1h5m0|1h4m5[0-9])s</color>\\."));
    EXPECT_EQ(TextOf("BuyRefillButton"), "REFILL NOW! <sprite name=icon-hard> 50");
    ScreenshotAllShapes("fuel-details");

    Tap("BuyRefillButton");
    EXPECT_EQ(Balances(), "1,000 and 10");
    // The tank is shown as full a step after the tap, ahead of the server's answer. The answer
    // then closes the popup.
    Step();
    EXPECT_EQ(TextOf("FuelDetailsView/Title"), "YOUR TANK IS FULL");
    WaitUntilGone("FuelDetailsView");  // once the server has answered
    EXPECT_EQ(game.Caches().Energy().Charges(), 10);

    game.Caches().Energy().Consume(1);
    Open("FuelButton", "FuelDetailsView");
    Tap("BuyRefillButton");
    WaitFor("GenericPopup");
    EXPECT_EQ(Texts("GenericPopup"), "Purchase failed You don't have enough diamonds! Ok");
    StepFor(0.6);
    Screenshot("fuel-details-failed");
    Tap("GenericPopup/MainButton");
    WaitUntilGone("GenericPopup");
    EXPECT_TRUE(IsShown("FuelDetailsView"));
    // The refused purchase leaves the 9 charges as they were and the fuel popup open beneath the
    // message.
    EXPECT_EQ(game.Caches().Energy().Charges(), 9);
    PressBack();
    WaitUntilGone("FuelDetailsView");

    // The price of the refill outlasts the restart. The charge taken from the cache afterwards
    // does not, so the tank is full again.
    Restart();
    EXPECT_EQ(Balances(), "1,000 and 10");
    Open("FuelButton", "FuelDetailsView");
    EXPECT_EQ(TextOf("FuelDetailsView/Title"), "YOUR TANK IS FULL");
    Screenshot("fuel-details-full");
    Close("FuelDetailsView", "OkButton");

    // The battle screen has a fuel button too, and closing the popup has to lead back there and
    // not to the main menu.
    OpenBattleScreen();
    TapWhenReady("BattleView/FuelButton");
    WaitFor("FuelDetailsView");
    Close("FuelDetailsView");
    EXPECT_TRUE(IsShown("BattleView"));
}

TEST_F(TopBarPopups, TheLeaderboardListsTodaysBestAndClosesWhenItCannotBeRead) {
    Start();
    // Sent out of order, so that the list has to sort them by score. Pilots 4 to 8 score their own
    // number, which puts Wing 8 fourth and Wing 4 eighth and last.
    Submit("p1", "Zoë", 30);
    Submit("p2", "WWWWWWWWWWWW", 999999999);
    Submit("p3", "Bo", 70);
    for (int pilot = 4; pilot <= 8; ++pilot) Submit(fmt::format("p{}", pilot), fmt::format("Wing {}", pilot), pilot);
    Open("RankingButton", "RankingView");
    // The popup opens before its rows have been loaded, so the rows need a wait of their own.
    ASSERT_TRUE(WaitUntil([] { return Find("RankingView/Member"); }));
    EXPECT_THAT(Texts("Members"), testing::StartsWith("1st WWWWWWWWWWWW 999999999pt 2nd Bo 70pt 3rd Zoë 30pt 4th"));
    EXPECT_THAT(Texts("Members"), testing::EndsWith("8th Wing 4 4pt"));
    ScreenshotAllShapes("leaderboard");
    Drag(CenterOf("Members"), CenterOf("Members") + Vec2(0, 200), 0.3, 0.2);
    Screenshot("leaderboard-scrolled");
    PressBack();  // the leaderboard has no answer to it
    StepFor(0.6);
    EXPECT_TRUE(IsShown("RankingView"));
    TapBeside("RankingView");

    // A list that comes after the popup has gone is dropped.
    backend->Process().Signal(SIGSTOP);
    // The stopped backend keeps its connections but answers nothing, so the request is still open
    // when the popup closes. The reply follows once the process goes on.
    Tap("HangarView/RankingButton");
    Close("RankingView");
    backend->Process().Signal(SIGCONT);
    // Opening the list again shows that the late reply did no harm.
    Open("RankingButton", "RankingView");
    ASSERT_TRUE(WaitUntil([] { return Find("RankingView/Member"); }));
    Close("RankingView");

    // So is a failure that comes after it, such as a reply that a restart of the backend cuts off.
    backend->Process().Signal(SIGSTOP);
    Tap("HangarView/RankingButton");
    Close("RankingView");
    // Replaces the stopped process, so the request under way fails instead of being answered late.
    backend->Restart();
    TapWhenReady("GenericPopup/MainButton");  // the game server has gone too
    WaitUntilGone("LoadingView");
    Open("RankingButton", "RankingView");
    ASSERT_TRUE(WaitUntil([] { return Find("RankingView/Member"); }));
    Close("RankingView");

    // From here on the list is refused. The popup has to close by itself and the error goes to the
    // log.
    Platform::ClientSettings::Current().leaderboard.password = "wrong";
    TapWhenReady("HangarView/RankingButton");
    // The refusal can come before the popup has faded in.
    ASSERT_TRUE(WaitUntil([&] { return log.Contains("The leaderboard could not be shown"); }));
    WaitUntilGone("RankingView");

    Open("RanksButton", "RanksView");
    Tap("RanksView/BackButton");
    WaitUntilGone("RanksView");
    EXPECT_TRUE(IsShown("HangarView"));
}

// Changes a setting before each of three ways to close the popup, so a way that forgot to save
// would show. InvertYAxis is switched on and later off again, and so has to end up off.
TEST_F(TopBarPopups, SettingsAreSavedHoweverThePopupClosesAndTakeHoldInTheNextMatch) {
    Start();
    Open("SettingsButton", "SettingsView");
    EXPECT_EQ(Texts("SettingsView/DefaultControls"), "Controls BASIC");
    // Reads the switch on the screen, whereas Core::Settings::Get gives what has been stored.
    const auto isOn = [](const char* name) { return Require(name).Require<Aerovant::Views::ToggleSetting>().isOn; };
    EXPECT_FALSE(isOn("AutoCalibrateGyro") || isOn("InvertYAxis") || isOn("SpringThrustLever"));
    // One step on from BASIC is HYBRID.
    Tap("DefaultControls/NextButton");
    Tap("SpringThrustLever");
    Tap("InvertYAxis");
    StepFor(0.5);
    ScreenshotAllShapes("settings");
    Close("SettingsView");
    const Core::Settings& settings = Core::Settings::Get();
    EXPECT_TRUE(settings.SpringThrustLever && settings.InvertYAxis && !settings.AutoCalibrateGyro);
    EXPECT_EQ(settings.DefaultControlScheme, Core::ControlScheme::Hybrid);

    Open("SettingsButton", "SettingsView");
    Tap("AutoCalibrateGyro");
    TapBeside("SettingsView");
    EXPECT_TRUE(Core::Settings::Get().AutoCalibrateGyro);

    Open("SettingsButton", "SettingsView");
    Tap("InvertYAxis");
    PressBack();
    WaitUntilGone("SettingsView");

    Restart();
    Open("SettingsButton", "SettingsView");
    EXPECT_EQ(Texts("SettingsView/DefaultControls"), "Controls HYBRID");
    // The last change was made before the back key, so this also covers saving on that way out.
    EXPECT_TRUE(isOn("AutoCalibrateGyro") && isOn("SpringThrustLever") && !isOn("InvertYAxis"));
    Close("SettingsView");

    StartQuietPractice();
    EXPECT_EQ(Hud().controlsText->Value(), "HYBRID");
    EXPECT_TRUE(IsShown("GameplayView/GyroButton"));
    // A sprung lever goes back to the middle of its travel once it is let go.
    HoldKeys({Key::R}, 1);
    const auto& lever = Hud().leverSystem->Owner().Require<Ui::Slider>();
    // Proves that the key moved the lever up, without which its return would mean nothing.
    EXPECT_GT(lever.NormalizedValue(), 0.8f);
    StepFor(1.5);
    // The zero point is on a scale from -1 to 1 and the slider on one from 0 to 1: a zero of 0
    // would be 0.5 on the slider.
    EXPECT_NEAR(lever.NormalizedValue(), (Hud().leverSystem->zero + 1) / 2, 0.02f);
}

}  // namespace
}  // namespace Testing

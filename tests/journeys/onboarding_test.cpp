/*
 * Follows a new player from the name popup through the welcome and the highlighted buttons into
 * the first match. Progress is read from the player cache as the names of completed steps, and
 * Relaunch shows what survives a restart. The other tests cover the rating popup that comes first,
 * a quit in the middle of naming, and a list of steps that does not fit the game.
 */
#include "app/data/preferences/env_player_prefs.h"
#include "content/kit/theme.h"
#include "engine/core/input.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/ui/text_input.h"
#include "menus/hangar/hangar_view_controller.h"
#include "tests/support/game/match_journey.h"

namespace Testing {
namespace {

using namespace Driver;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Twelve characters, the most that the popup accepts, in a wide letter to strain the layouts in
// the screenshots.
const std::string LongestName = "WWWWWWWWWWWW";

class FirstVisit : public MatchJourney {
protected:
    // Has to be set before the launch, which every test makes itself.
    FirstVisit() { onboarded = false; }

    // Keeps the names alone; the values stored beside them are ignored.
    std::vector<std::string> CompletedSteps() const {
        std::vector<std::string> names;
        for (const auto& [name, value] : game.Caches().Player().Onboarding()) names.push_back(name);
        return names;
    }

    // Queues a press and a release for each character, then steps so that the input field can take
    // them in.
    static void Erase(int characters) {
        for (int i = 0; i < characters; ++i) {
            Input::Get().QueueKey(Key::Backspace, true);
            Input::Get().QueueKey(Key::Backspace, false);
        }
        Step(2);
    }

    // An inactive object hides its whole branch, so the walk stops there. Unlike Find, this tells
    // one popup from two of the same name.
    static int CountActive(std::string_view name) {
        int count = 0;
        std::function<void(const Object&)> visit = [&](const Object& node) {
            if (!node.IsActiveInHierarchy()) return;
            count += node.Name() == name;
            for (const Object* const child : node.Children()) visit(*child);
        };
        for (const Object* const root : Scenes::Get().Roots()) visit(*root);
        return count;
    }

    static std::string Typed() { return Require("NameInput").Require<Ui::TextInput>().Value(); }
    static bool CanSubmit() { return Require("SubmitButton").Require<Ui::Button>().IsInteractable(); }
    static Color MessageColor() { return Require("ChangeNameView/Message").Require<Ui::Text>().color; }
};

TEST_F(FirstVisit, ANewPlayerIsNamedWelcomedAndLedIntoTheFirstBattleAcrossRestarts) {
    LaunchToHangar();
    WaitFor("ChangeNameView");
    EXPECT_EQ(TextOf("ChangeNameView/Message"), "Min 3 Max 12 characters.");
    EXPECT_TRUE(IsShown("SubmitButton/Label"));
    EXPECT_FALSE(IsShown("SubmitButton/Pay"));
    // Two characters, one below the minimum.
    Type("Ma");
    EXPECT_FALSE(CanSubmit());
    EXPECT_EQ(MessageColor(), Content::Theme::Coral);
    // The field drops "!" and "*" and stops at 12 characters: "Maverick" is 8, the space 1 and
    // "Top" 3, so " Gun" no longer fits.
    Type("verick!* Top Gun");
    EXPECT_EQ(Typed(), "Maverick Top");
    EXPECT_TRUE(CanSubmit());
    EXPECT_EQ(MessageColor(), Content::Theme::Snow);
    Erase(12);
    Type(LongestName);
    StepFor(0.6);
    ScreenshotAllShapes("change-name");

    // Read before the change, because the question names the old nickname as well as the new one.
    const std::string firstName = game.Caches().Player().Name();
    Tap("SubmitButton");
    WaitFor("GenericPopup");
    EXPECT_EQ(TextOf("GenericPopup/Title"), "Name Change");
    EXPECT_EQ(TextOf("GenericPopup/Message"),
              "Are you sure you want to change your nickname from " + firstName + " to " + LongestName + "?");
    StepFor(0.6);
    ScreenshotAllShapes("change-name-confirm");
    Tap("GenericPopup/RightButton");
    WaitUntilGone("ChangeNameView");
    EXPECT_EQ(game.Caches().Player().Name(), LongestName);

    WaitFor("OnboardingInfoView");
    EXPECT_EQ(TextOf("OnboardingInfoView/Title"), "Welcome to Aerovant!");
    EXPECT_THAT(TextOf("OnboardingInfoView/Message"), HasSubstr("Nice to meet you, " + LongestName + ".\n"));
    // The welcome is on screen but not yet counted; its step is added after Next has been tapped.
    EXPECT_THAT(CompletedSteps(), UnorderedElementsAre("ChangeNameStep"));
    StepFor(1.6);
    ScreenshotAllShapes("onboarding-welcome");

    Relaunch();  // with the welcome still up
    WaitFor("OnboardingInfoView");
    EXPECT_FALSE(Find("ChangeNameView"));
    StepFor(1.6);  // Next takes no tap until it has faded in
    Tap("OnboardingInfoView/NextButton");
    WaitUntilGone("OnboardingInfoView");
    WaitFor("BattleButton/Highlight");
    EXPECT_EQ(TextOf("BattleButton/HighlightLabel"), "LET'S BATTLE");
    EXPECT_THAT(CompletedSteps(), UnorderedElementsAre("ChangeNameStep", "IntroductionStep"));
    ScreenshotAllShapes("onboarding-highlight");

    Relaunch();  // the highlight stays until the first match
    WaitFor("BattleButton/Highlight");
    EXPECT_FALSE(Find("OnboardingInfoView"));
    Tap("HangarView/BattleButton");
    WaitFor("AttackButton/Highlight");
    EXPECT_FALSE(IsShown("OnlineButton"));
    EXPECT_FALSE(IsShown("DefendButton"));
    EXPECT_FALSE(IsShown("AttackButton/HighlightLabel"));
    ScreenshotAllShapes("onboarding-first-battle");
    Tap("AttackButton");
    WaitFor("Countdown");
    // Reaching the match has completed both the highlight and the first battle.
    EXPECT_THAT(CompletedSteps(),
                UnorderedElementsAre("ChangeNameStep", "IntroductionStep", "HighlightBattleStep", "FirstBattleStep"));

    Relaunch();
    // Gives a popup time to appear, so that the checks for its absence mean something.
    StepFor(1.5);
    EXPECT_FALSE(Find("ChangeNameView"));
    EXPECT_FALSE(Find("OnboardingInfoView"));
    EXPECT_FALSE(IsShown("BattleButton/Highlight"));
    Tap("HangarView/BattleButton");
    WaitFor("BattleView");
    StepFor(0.5);
    EXPECT_FALSE(IsShown("AttackButton/Highlight"));
    EXPECT_TRUE(IsShown("OnlineButton"));
}

TEST_F(FirstVisit, TheNamePopupWaitsForTheRatingPopupAndNotForAMainMenuThatWent) {
    // With a threshold of 0 battles and a last battle marked as won, the rating popup comes up on
    // a first visit, ahead of the name popup.
    backendOptions.tuning = R"({"rating": {"firstDisplayBattleAmount": 0}})";
    game.beforeBoot = [] { Core::EnvPlayerPrefs::SetWonLastBattle(true); };
    LaunchToHangar();
    WaitFor("RatingView");
    StepFor(0.5);
    EXPECT_FALSE(Find("ChangeNameView"));
    const Ref firstMenu =
        dynamic_cast<Views::HangarViewController*>(game.Session().Wireframe().CurrentViewController());
    // Without a live controller here, the later check that it has gone would pass for nothing.
    ASSERT_TRUE(firstMenu);

    backend->Kill();
    // The title is read only once the popup is shown, as && stops at the first false.
    ASSERT_TRUE(WaitUntil([] { return IsShown("GenericPopup") && TextOf("GenericPopup/Title") == "DISCONNECTED"; }));
    StepFor(0.5);
    EXPECT_FALSE(firstMenu);
    EXPECT_FALSE(Find("ChangeNameView"));

    // The backend has to be up again before the button of the disconnection popup is tapped, for
    // the game to reach a new main menu.
    backend->Restart();
    TapWhenReady("GenericPopup/MainButton");
    TapWhenReady("RatingView/CancelButton");
    WaitFor("ChangeNameView");
    StepFor(0.5);
    // The first menu was also waiting to ask for a name. Had its wait outlived it, a second popup
    // would be open now.
    EXPECT_EQ(CountActive("ChangeNameView"), 1);
}

TEST_F(FirstVisit, APlayerWhoQuitWithTheNamePopupOpenIsStillWelcomed) {
    LaunchToHangar();
    WaitFor("ChangeNameView");
    // Quits without a name submitted. The naming step still counts as done on the next start, so
    // the player meets the welcome and not the same popup again.
    Relaunch();
    WaitFor("OnboardingInfoView");
    EXPECT_FALSE(Find("ChangeNameView"));
    EXPECT_THAT(CompletedSteps(), UnorderedElementsAre("ChangeNameStep"));
}

TEST_F(FirstVisit, StepsThatAreNotThereAreLoggedAndSkipped) {
    // The replacement list has to be registered before the boot. It starts with a step that has no
    // class, to show that the ones after it still run.
    game.beforeBoot = [] {
        Resources::Get().Register(Onboarding::OnboardingConfig::ResourcePath, [] {
            return Onboarding::OnboardingAsset({{"NoSuchStep", "IntroductionStep", "FirstBattleStep"}});
        });
    };
    LaunchToHangar();
    Tap("HangarView/BattleButton");
    WaitFor("AttackButton/Highlight");
    EXPECT_EQ(log.TakeErrors("there is no step class Aerovant.Onboarding.Steps.NoSuchStep"), 1);
    // The main menu lists two steps that the resource leaves out.
    EXPECT_EQ(log.TakeErrors("Onboarding Step ChangeNameStep not found"), 2);
    EXPECT_EQ(log.TakeErrors("Onboarding Step HighlightBattleStep not found"), 2);
}

}  // namespace
}  // namespace Testing

/*
 * Makes steps from their full class names and holds what the four steps do. A step hangs listeners
 * on its screen, on the controller's completion event or on scene changes, and starts a routine on
 * the controller that waits for the end of a frame before it shows a popup or a highlight. The
 * first three form a chain by name: the introduction waits for "ChangeNameStep", the battle
 * highlight for "IntroductionStep". The first battle step depends on the player's battle count
 * instead. `Setup` has to come first, since everything is reached through the controller.
 */
#include "menus/onboarding/onboarding_steps.h"

#include "app/data/preferences/env_player_prefs.h"
#include "menus/onboarding/onboarding_controller.h"

namespace Aerovant::Onboarding::Steps {
namespace {

constexpr const char* MatchSceneName = "MatchScene";
constexpr const char* WrongHangar = "Current View Controller must be HangarViewController";
constexpr const char* WrongBattle = "Current View Controller must be BattleViewController";

using MakeStep = std::unique_ptr<OnboardingStep> (*)();

template <class Step>
std::pair<const std::string, MakeStep> ClassOf() {
    // A throwaway step is built just to read its virtual name, so a step class needs a default
    // constructor that works without `Setup`. ChangeNameStep gets the key
    // "Aerovant.Onboarding.Steps.ChangeNameStep".
    return {OnboardingController::kNamespacePath + std::string(Step().Name()),
            []() -> std::unique_ptr<OnboardingStep> { return std::make_unique<Step>(); }};
}

/// The step classes by their full names, in place of a lookup by reflection.
const std::map<std::string, MakeStep, std::less<>>& StepClasses() {
    // Built once, on the first lookup. A step class that is not listed here cannot be created by
    // name. `std::less<>` lets the lookup take a string view without building a string.
    static const std::map<std::string, MakeStep, std::less<>> classes{
        ClassOf<ChangeNameStep>(),
        ClassOf<IntroductionStep>(),
        ClassOf<HighlightBattleStep>(),
        ClassOf<FirstBattleStep>(),
    };
    return classes;
}

/// Whether the screen is still up. A step stops waiting for one that has gone.
template <class Controller>
bool IsShowing(const Ref<Controller>& vc) {
    // The order matters: the view is asked for its owner only once both the controller and the
    // view are known to be there.
    return vc && vc->View() && vc->View()->Owner().IsActiveInHierarchy();
}

template <class Controller>
Controller* CurrentAs(OnboardingController& controller) {
    // Null when no screen is up or when it is of another class, so callers test the result.
    return dynamic_cast<Controller*>(controller.Wireframe().CurrentViewController());
}

/// Runs `show` at the end of a frame in which the main menu has no popup, or never if the main menu goes first.
Routine ShowWhenFree(Ref<Views::HangarViewController> vc, std::function<void()> show) {
    // Both conditions are tested again after the wait, because a popup may open or the menu may go
    // before the frame ends. If one popup closes and another opens within the same frame,
    // `Presenting` is true again and the loop returns to waiting. The menu is taken by value, so
    // the routine has its own reference whatever the step does with its field.
    for (;;) {
        while (IsShowing(vc) && vc->Presenting()) co_await NextFrame();
        if (!IsShowing(vc)) co_return;
        co_await EndOfFrame();
        if (!IsShowing(vc)) co_return;
        if (!vc->Presenting()) break;
    }
    show();
}

}  // namespace

std::unique_ptr<OnboardingStep> CreateStep(std::string_view fullName) {
    const auto found = StepClasses().find(fullName);
    // The stored function makes a new step on each call, and the caller owns it.
    return found == StepClasses().end() ? nullptr : found->second();
}

// ChangeNameStep

void ChangeNameStep::RegisterViewCallbacks(Framework::IViewController& vc) {
    _hangarVc = dynamic_cast<Views::HangarViewController*>(&vc);
    if (!_hangarVc) return;
    // Removing first leaves a single listener when the same menu is registered twice.
    _hangarVc->AfterPresent.Remove(this, &ChangeNameStep::ExecuteStep);
    _hangarVc->AfterPresent.Add(this, &ChangeNameStep::ExecuteStep);
}

void ChangeNameStep::UnregisterViewCallbacks(Framework::IViewController& vc) {
    // The menu comes from the argument, so the listener is taken off the very screen that goes.
    // For a screen of another class the reference becomes null and nothing is removed.
    _hangarVc = dynamic_cast<Views::HangarViewController*>(&vc);
    if (_hangarVc) _hangarVc->AfterPresent.Remove(this, &ChangeNameStep::ExecuteStep);
}

void ChangeNameStep::ExecuteStep() {
    // Shown before, but never closed: the game ended while it was up. The rest of the onboarding goes on.
    if (Core::EnvPlayerPrefs::HasShownChangeName()) return Completed();
    // A presentation that comes while the routine still waits does not start a second one, which
    // would bring a second popup.
    if (!_display.IsRunning()) _display = Controller().StartRoutine(DisplayRoutine());
}

Routine ChangeNameStep::DisplayRoutine() {
    // Not a coroutine itself: it passes on the routine of `ShowWhenFree`, which receives the menu
    // as it is now. The bound `this` means that the step has to outlive the routine.
    return ShowWhenFree(_hangarVc, std::bind_front(&ChangeNameStep::ShowPopup, this));
}

void ChangeNameStep::ShowPopup() {
    Framework::IViewController& popup = Controller().ViewFactory().CreateChangeNameViewController();
    // Any dismissal completes the step, also one without a new name. The listener is added before
    // the popup is presented, so no dismissal can come ahead of it.
    dynamic_cast<Framework::ViewControllerImplementationBase&>(popup).AfterDismiss.Add(this,
                                                                                       &ChangeNameStep::Completed);
    _hangarVc->PresentViewController(popup);
}

void ChangeNameStep::Completed() {
    OnboardingStep::Completed();
    // Later presentations of this menu no longer start the step. The reference may be null here,
    // when another screen was unregistered last.
    if (_hangarVc) _hangarVc->AfterPresent.Remove(this, &ChangeNameStep::ExecuteStep);
}

void ChangeNameStep::Skip() {
    // Sets the flag that `ExecuteStep` reads, so a main menu presented later completes the step
    // instead of opening the popup.
    Core::EnvPlayerPrefs::SetHasShownChangeName(true);
}

void ChangeNameStep::ForceExecution() {
    // The menu is looked up afresh, as the step may never have been registered with one. The shown
    // flag is not consulted, so the popup comes even if the player has seen it.
    _hangarVc = CurrentAs<Views::HangarViewController>(Controller());
    if (!_hangarVc) return Log::Error("{}", WrongHangar);
    _display = Controller().StartRoutine(DisplayRoutine());
}

// IntroductionStep

void IntroductionStep::RegisterViewCallbacks(Framework::IViewController& vc) {
    _hangarVc = dynamic_cast<Views::HangarViewController*>(&vc);
    if (!_hangarVc) return;
    // Once only, also when a session ended without taking its main menu down.
    Controller().OnboardingStepCompleted.Remove(this, &IntroductionStep::ExecuteStep);
    // This step listens to the completion of other steps rather than to the menu's presentation,
    // so the menu may already have been up for a while when it starts.
    Controller().OnboardingStepCompleted.Add(this, &IntroductionStep::ExecuteStep);
}

void IntroductionStep::UnregisterViewCallbacks(Framework::IViewController&) {
    Controller().OnboardingStepCompleted.Remove(this, &IntroductionStep::ExecuteStep);
}

void IntroductionStep::ExecuteStep(const std::string& finishedStepName) {
    // The event carries the name of whichever step finished; only the name step's is of interest,
    // and only with a main menu to present on.
    if (!_hangarVc || finishedStepName != "ChangeNameStep") return;
    if (!_display.IsRunning()) _display = Controller().StartRoutine(DisplayRoutine());
}

Routine IntroductionStep::DisplayRoutine() {
    return ShowWhenFree(_hangarVc, std::bind_front(&IntroductionStep::ShowPopup, this));
}

void IntroductionStep::ShowPopup() {
    // Read when the popup is made, not at registration, so the greeting uses the name the cache
    // holds after the name step. For a player called Ana the message starts "Nice to meet you,
    // Ana."
    const std::string name = Ui::Text::Escape(Controller().Caches().Player().Name());
    Framework::IViewController& popup = Controller().ViewFactory().CreateOnboardingInfoViewController(
        "Welcome to Aerovant!",
        {"Nice to meet you, " + name + ".\nHere is your aircraft, now let's get these engines rolling and fly!"}, 1);
    dynamic_cast<Framework::ViewControllerImplementationBase&>(popup).AfterDismiss.Add(this,
                                                                                       &IntroductionStep::Completed);
    _hangarVc->PresentViewController(popup);
}

void IntroductionStep::Completed() {
    OnboardingStep::Completed();
    // Should the report above raise the completion event while this listener is still on it,
    // `ExecuteStep` ignores it, since the name is this step's own.
    Controller().OnboardingStepCompleted.Remove(this, &IntroductionStep::ExecuteStep);
}

void IntroductionStep::ForceExecution() {
    _hangarVc = CurrentAs<Views::HangarViewController>(Controller());
    if (!_hangarVc) return Log::Error("{}", WrongHangar);
    _display = Controller().StartRoutine(DisplayRoutine());
}

// HighlightBattleStep

void HighlightBattleStep::RegisterViewCallbacks(Framework::IViewController& vc) {
    // No early return for other screens: the reference is then null, which `ExecuteStep` checks,
    // while the scene listener needs no screen at all.
    _hangarVc = dynamic_cast<Views::HangarViewController*>(&vc);
    OnboardingController& controller = Controller();
    controller.OnboardingStepCompleted.Remove(this, &HighlightBattleStep::ExecuteStep);
    controller.OnboardingStepCompleted.Add(this, &HighlightBattleStep::ExecuteStep);
    controller.Wireframe().OnSceneChanged.Remove(this, &HighlightBattleStep::CheckCompleteness);
    controller.Wireframe().OnSceneChanged.Add(this, &HighlightBattleStep::CheckCompleteness);
}

void HighlightBattleStep::UnregisterViewCallbacks(Framework::IViewController&) {
    // The listeners stay: the step completes in the match that this screen leads to.
    _hangarVc = nullptr;
}

void HighlightBattleStep::ExecuteStep(const std::string& finishedStepName) {
    if (_hangarVc && finishedStepName == "IntroductionStep") Controller().StartRoutine(HighlightRoutine());
}

void HighlightBattleStep::CheckCompleteness(const std::string& sceneName) {
    // Reaching the match is what counts, whether or not the highlight was ever shown.
    if (sceneName == MatchSceneName) Completed();
}

Routine HighlightBattleStep::HighlightRoutine() {
    // A local copy, because `UnregisterViewCallbacks` may clear the field while the routine waits
    // for the end of the frame.
    const Ref<Views::HangarViewController> hangar = _hangarVc;
    co_await EndOfFrame();
    if (!IsShowing(hangar)) co_return;
    const ButtonHighlight& highlight = *hangar->view->BattleButtonHighlight;
    highlight.Setup("LET'S BATTLE");
    highlight.SetActive(true);
}

void HighlightBattleStep::Completed() {
    OnboardingStep::Completed();
    // Unregistering a screen leaves both listeners in place, so this is where they go.
    Controller().OnboardingStepCompleted.Remove(this, &HighlightBattleStep::ExecuteStep);
    Controller().Wireframe().OnSceneChanged.Remove(this, &HighlightBattleStep::CheckCompleteness);
}

void HighlightBattleStep::ForceExecution() {
    _hangarVc = CurrentAs<Views::HangarViewController>(Controller());
    if (!_hangarVc) return Log::Error("{}", WrongHangar);
    Controller().StartRoutine(HighlightRoutine());
}

// FirstBattleStep

void FirstBattleStep::RegisterViewCallbacks(Framework::IViewController& vc) {
    _battleVc = dynamic_cast<Views::Battle::BattleViewController*>(&vc);
    if (!_battleVc) return;
    _battleVc->AfterPresent.Remove(this, &FirstBattleStep::ExecuteStep);
    _battleVc->AfterPresent.Add(this, &FirstBattleStep::ExecuteStep);
    Framework::SceneWireframe& wireframe = Controller().Wireframe();
    // The scene listener is renewed with each battle screen, again removed first so that one match
    // reports one completion.
    wireframe.OnSceneChanged.Remove(this, &FirstBattleStep::CheckCompleteness);
    wireframe.OnSceneChanged.Add(this, &FirstBattleStep::CheckCompleteness);
}

void FirstBattleStep::UnregisterViewCallbacks(Framework::IViewController&) {
    // Has to come before the reference is cleared. The scene listener stays, so that the match can
    // complete the step after this screen has gone.
    if (_battleVc) _battleVc->AfterPresent.Remove(this, &FirstBattleStep::ExecuteStep);
    _battleVc = nullptr;
}

void FirstBattleStep::ExecuteStep() {
    // The count is read at each presentation. With 0 battles the highlight is shown; with 1 or
    // more nothing is, though a match scene still completes the step.
    if (_battleVc && Controller().Caches().Player().TotalBattles() == 0) Controller().StartRoutine(HighlightRoutine());
}

void FirstBattleStep::CheckCompleteness(const std::string& sceneName) {
    if (sceneName == MatchSceneName) Completed();
}

Routine FirstBattleStep::HighlightRoutine() {
    // Held locally for the same reason as in the battle button's routine: the field may be cleared
    // during the wait.
    const Ref<Views::Battle::BattleViewController> battle = _battleVc;
    co_await EndOfFrame();
    if (!IsShowing(battle)) co_return;
    Views::Battle::BattleView& view = *battle->view;
    view.SetupViewForFirstBattleStep();
    view.AttackButtonHighlight->Setup("");
    view.AttackButtonHighlight->SetActive(true);
}

void FirstBattleStep::Completed() {
    OnboardingStep::Completed();
    Controller().Wireframe().OnSceneChanged.Remove(this, &FirstBattleStep::CheckCompleteness);
    if (_battleVc) _battleVc->AfterPresent.Remove(this, &FirstBattleStep::ExecuteStep);
}

void FirstBattleStep::ForceExecution() {
    // The battle count is not looked at here, so the highlight also comes for a player who has
    // already fought.
    _battleVc = CurrentAs<Views::Battle::BattleViewController>(Controller());
    if (!_battleVc) return Log::Error("{}", WrongBattle);
    Controller().StartRoutine(HighlightRoutine());
}

}  // namespace Aerovant::Onboarding::Steps

/*
 * Creates the onboarding steps named in the configuration and runs them for the screens that ask
 * for them. Created() makes the controller reachable, and Setup() must follow before steps can
 * run. A screen then passes its step names to PresentSteps() and DismissSteps(), which share
 * ProcessSteps() and differ only in the step method they call. Completed steps are recorded in the
 * player cache, which decides what is skipped, and are announced through OnboardingStepCompleted.
 */
#include "menus/onboarding/onboarding_controller.h"

#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "menus/onboarding/onboarding_steps.h"
#include "services/game_analytics/analytics.h"

namespace Aerovant::Onboarding {
namespace {

struct OnboardingState {
    Ref<OnboardingController> instance;
};

}  // namespace

OnboardingConfig::OnboardingConfig() {
    const auto* const asset = Resources::Get().Load<OnboardingAsset>(ResourcePath);
    // Without the asset the list stays empty, so Setup() creates no steps.
    if (asset) {
        OnboardingSteps = asset->Data().onboardingSteps;
    } else {
        Log::Error("OnboardingConfig - there is no resource \"{}\"", ResourcePath);
    }
}

OnboardingController* OnboardingController::Instance() {
    return WorldState<OnboardingState>().instance.Get();
}

void OnboardingController::Created() {
    // From here on the controller can be reached although Setup() may not have run, which is why
    // ViewFactory() and ProcessSteps() check for it.
    WorldState<OnboardingState>().instance = this;
    Framework::OnboardingPresenter() = Ref<Framework::IOnboardingPresenter>(this);
    Scenes::Get().KeepAcrossLoads(Owner());
}

void OnboardingController::Setup(Framework::SceneWireframe& wireframe, Core::IViewControllerFactory& factory,
                                 Metagame::MetagameCacheCollection& caches,
                                 Metagame::MetagameRequestorCollection& requestors) {
    _sceneWireframe = wireframe;
    _viewControllerFactory = &factory;
    _cacheCollection = caches;
    _requestorCollection = requestors;
    // A repeated Setup() replaces the collaborators above but keeps the existing steps and their
    // state, so the assignments must stay before this return.
    if (std::exchange(_stepsCreated, true)) return;

    for (const std::string& name : _onboardingConfig.OnboardingSteps) {
        const std::string fullName = kNamespacePath + name;
        if (std::unique_ptr<OnboardingStep> step = Steps::CreateStep(fullName)) {
            _onboardingSteps.push_back(std::move(step));
        } else {
            // An unknown name costs only its own step; the others are still created, in the
            // configured order.
            Log::Error("OnboardingController - there is no step class {}", fullName);
        }
    }
}

void OnboardingController::PresentSteps(Framework::IViewController& vc, const std::vector<std::string>& steps) {
    ProcessSteps(vc, steps, &OnboardingStep::RegisterViewCallbacks);
}

void OnboardingController::DismissSteps(Framework::IViewController& vc, const std::vector<std::string>& steps) {
    ProcessSteps(vc, steps, &OnboardingStep::UnregisterViewCallbacks);
}

Core::IViewControllerFactory& OnboardingController::ViewFactory() const {
    if (!_viewControllerFactory) throw std::logic_error("The onboarding has not been set up");
    return *_viewControllerFactory;
}

OnboardingStep* OnboardingController::GetOnboardingStep(std::string_view stepName) const {
    const auto found = std::ranges::find(_onboardingSteps, stepName, &OnboardingStep::Name);
    return found == _onboardingSteps.end() ? nullptr : found->get();
}

void OnboardingController::Clear() {
    for (const auto& step : _onboardingSteps) step->Clear();
}

void OnboardingController::SendOnboardingEvent(const std::string& eventName, bool /*oneTime*/) {
    DataRetrieval::Analytics::Instance().OnboardingStepCompleted(eventName);
}

void OnboardingController::SkipOnboarding() {
    for (const auto& step : _onboardingSteps) {
        if (IsCompleted(std::string(step->Name()))) continue;
        // A step that no screen has presented is set up here with an empty callback, so that
        // skipping it announces nothing. Steps set up earlier keep the callback they have.
        if (!step->Initialized()) step->Setup(*this, {});
        step->Skip();
    }
    ForceCompleteOnboarding();
    StopAllRoutines();
}

void OnboardingController::ForceCompleteOnboarding() {
    for (const auto& step : _onboardingSteps) {
        if (IsCompleted(std::string(step->Name()))) continue;
        if (!step->Initialized()) step->Setup(*this, {});
        // Without its callback a step no longer reaches OnStepCompleted(), which would send a
        // request and raise the event for each one.
        step->SetStepCompletedCallback({});
        step->Completed();  // which only ends its subscriptions now
    }
    Metagame::MetagamePlayerCache& player = _cacheCollection->Player();
    // The names go into the cache before the request below, so that the map it sends already holds
    // them all.
    for (const auto& step : _onboardingSteps) player.AddOnboardingStepCompleted(std::string(step->Name()));
    _requestorCollection->Player().CompleteOnboardingStep("ForceFinishedOnboarding");
}

void OnboardingController::ProcessSteps(Framework::IViewController& vc, const std::vector<std::string>& steps,
                                        StepAction action) {
    // Before Setup() there is no cache for IsCompleted() to ask, so the call does nothing.
    if (steps.empty() || !_cacheCollection) return;
    for (const std::string& name : steps) {
        if (IsCompleted(name)) continue;
        OnboardingStep* const step = GetOnboardingStep(name);
        if (!step) {
            Log::Error("OnboardingController - Onboarding Step {} not found", name);
            continue;
        }
        // Setup happens once per step; later screens reuse the step and only call the action.
        if (!step->Initialized()) step->Setup(*this, Bind(this, &OnboardingController::OnStepCompleted));
        (step->*action)(vc);
    }
    // Announcing the completed ones again picks up a chain that a restart broke off.
    for (const std::string& name : steps) {
        // This pass follows both presenting and dismissing, so listeners must accept the same name
        // more than once. A completed name without a step is passed over silently.
        if (!IsCompleted(name)) continue;
        if (OnboardingStep* const step = GetOnboardingStep(name)) OnStepCompleted(*step);
    }
}

void OnboardingController::OnStepCompleted(OnboardingStep& step) {
    const std::string name(step.Name());
    // Sends the whole map, but only when the step is new to it. Nothing waits for the reply.
    if (_requestorCollection) _requestorCollection->Player().CompleteOnboardingStep(name);
    OnboardingStepCompleted(name);
}

bool OnboardingController::IsCompleted(const std::string& stepName) const {
    return _cacheCollection->Player().HasCompletedOnboardingStep(stepName);
}

}  // namespace Aerovant::Onboarding

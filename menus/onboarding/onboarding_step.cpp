/*
 * Keeps the controller and the callback that `Setup` hands a step, and reports completion through
 * that callback; derived steps reach the game's services through the controller kept here.
 */
#include "menus/onboarding/onboarding_step.h"

#include "menus/onboarding/onboarding_controller.h"

namespace Aerovant::Onboarding {

void OnboardingStep::Setup(OnboardingController& controller, CompletedCallback completedCallback) {
    _initialized = true;
    _stepCompleted = std::move(completedCallback);
    _controller = controller;
}

void OnboardingStep::Completed() {
    if (_stepCompleted) _stepCompleted(*this);
}

OnboardingController& OnboardingStep::Controller() const {
    return *_controller;
}

}  // namespace Aerovant::Onboarding

#pragma once

#include "menus/onboarding/onboarding_controller.h"

namespace Testing {

using namespace Aerovant;

/// Stands between the screens and the onboarding, and skips the whole onboarding at the first screen that lists steps,
/// as `OnboardingController::SkipOnboarding` does.
class OnboardingSkipper final : public Tracked, public Framework::IOnboardingPresenter {
public:
    explicit OnboardingSkipper(Onboarding::OnboardingController& onboarding) : _onboarding(onboarding) {}

    void PresentSteps(Framework::IViewController& vc, const std::vector<std::string>& steps) override;
    void DismissSteps(Framework::IViewController& vc, const std::vector<std::string>& steps) override;

private:
    Ref<Onboarding::OnboardingController> _onboarding;
    bool _skipped = false;
};

}  // namespace Testing

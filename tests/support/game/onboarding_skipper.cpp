/*
 * Forwards steps to the real onboarding, which it first skips once.
 */
#include "tests/support/game/onboarding_skipper.h"

namespace Testing {

void OnboardingSkipper::PresentSteps(Framework::IViewController& vc, const std::vector<std::string>& steps) {
    // The flag is set before the skip runs, so a nested call cannot skip again.
    if (!steps.empty() && !std::exchange(_skipped, true)) _onboarding->SkipOnboarding();
    _onboarding->PresentSteps(vc, steps);
}

void OnboardingSkipper::DismissSteps(Framework::IViewController& vc, const std::vector<std::string>& steps) {
    _onboarding->DismissSteps(vc, steps);
}

}  // namespace Testing

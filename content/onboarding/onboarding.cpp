/*
 * Registers a factory that parses the onboarding steps from their JSON file when the resource is
 * made, so registration itself reads nothing.
 */
#include "content/onboarding/onboarding.h"

#include "engine/core/resources.h"
#include "menus/onboarding/onboarding_controller.h"

namespace Aerovant::Content {

void RegisterOnboarding() {
    using Onboarding::OnboardingAsset;
    Resources::Get().Register(Onboarding::OnboardingConfig::ResourcePath, [] {
        return OnboardingAsset(
            Json::Parse<Onboarding::OnboardingData>(ContentFiles::Read("onboarding/onboarding.json")));
    });
}

}  // namespace Aerovant::Content

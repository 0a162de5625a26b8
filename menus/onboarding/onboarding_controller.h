#pragma once

#include <memory>

#include "app/data/utils/asset_wrapper.h"
#include "app/framework/scene_wireframe.h"
#include "app/widgets/view_controller_factory.h"
#include "menus/onboarding/onboarding_step.h"
#include "metagame/requestors/metagame_requestor_collection.h"

namespace Aerovant::Onboarding {

struct OnboardingData {
    std::vector<std::string> onboardingSteps;  ///< step class names, in order
    JSON_FIELDS(onboardingSteps)
};

/// The authored list of steps, stored as the resource "Onboarding".
class OnboardingAsset : public Utils::AssetWrapper<OnboardingData> {
public:
    using AssetWrapper::AssetWrapper;
};

struct OnboardingConfig {
    static constexpr const char* ResourcePath = "Onboarding";

    /// Reads the resource; without it there are no steps.
    OnboardingConfig();

    std::vector<std::string> OnboardingSteps;
};

/// Runs the first visit's steps. The screen framework tells it of every screen that comes and goes, with the step
/// names that its view lists; the completed steps are kept in the player's state on the server, so that the next
/// start goes on where the player left off. It lives as long as the process.
class OnboardingController final : public Component, public Framework::IOnboardingPresenter {
public:
    static constexpr const char* kNamespacePath = "Aerovant.Onboarding.Steps.";

    /// Null before the boot scene is there.
    static OnboardingController* Instance();

    void Created() override;

    /// After every login. The first call creates the steps; later ones hand them the new session's services.
    void Setup(Framework::SceneWireframe& wireframe, Core::IViewControllerFactory& factory,
               Metagame::MetagameCacheCollection& caches, Metagame::MetagameRequestorCollection& requestors);

    void PresentSteps(Framework::IViewController& vc, const std::vector<std::string>& steps) override;
    void DismissSteps(Framework::IViewController& vc, const std::vector<std::string>& steps) override;

    const Onboarding::OnboardingConfig& OnboardingConfig() const { return _onboardingConfig; }
    Metagame::MetagameCacheCollection& Caches() const { return *_cacheCollection; }
    Core::IViewControllerFactory& ViewFactory() const;
    Framework::SceneWireframe& Wireframe() const { return *_sceneWireframe; }

    /// The first step of that class name, or null.
    OnboardingStep* GetOnboardingStep(std::string_view stepName) const;

    // Nothing in the game calls these four.
    void Clear();
    void SendOnboardingEvent(const std::string& eventName, bool oneTime);
    /// Completes every step without showing it, and tells the server once.
    void SkipOnboarding();
    void ForceCompleteOnboarding();

    Event<const std::string&> OnboardingStepCompleted;

private:
    using StepAction = void (OnboardingStep::*)(Framework::IViewController&);

    void ProcessSteps(Framework::IViewController& vc, const std::vector<std::string>& steps, StepAction action);
    void OnStepCompleted(OnboardingStep& step);
    bool IsCompleted(const std::string& stepName) const;

    Ref<Metagame::MetagameCacheCollection> _cacheCollection;
    Ref<Metagame::MetagameRequestorCollection> _requestorCollection;
    Core::IViewControllerFactory* _viewControllerFactory = nullptr;  // the application's: it outlives every session
    Ref<Framework::SceneWireframe> _sceneWireframe;
    Onboarding::OnboardingConfig _onboardingConfig;
    std::vector<std::unique_ptr<OnboardingStep>> _onboardingSteps;
    bool _stepsCreated = false;
};

}  // namespace Aerovant::Onboarding

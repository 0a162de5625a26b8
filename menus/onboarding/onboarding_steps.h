#pragma once

#include <memory>

#include "combat/screens/battle_view_controller.h"
#include "menus/hangar/hangar_view_controller.h"
#include "menus/onboarding/onboarding_step.h"

/// The steps of the onboarding, each named as the resource lists it.
namespace Aerovant::Onboarding::Steps {

/// Null when there is no step class of that full name, such as "Aerovant.Onboarding.Steps.ChangeNameStep".
std::unique_ptr<OnboardingStep> CreateStep(std::string_view fullName);

/// The name popup over the first main menu.
class ChangeNameStep final : public OnboardingStep {
public:
    std::string_view Name() const override { return "ChangeNameStep"; }
    void RegisterViewCallbacks(Framework::IViewController& vc) override;
    void UnregisterViewCallbacks(Framework::IViewController& vc) override;
    void Completed() override;
    void ForceExecution() override;
    void Skip() override;

private:
    void ExecuteStep();
    Routine DisplayRoutine();
    void ShowPopup();

    Ref<Views::HangarViewController> _hangarVc;
    RoutineHandle _display;
};

/// The welcome message, once the name is chosen.
class IntroductionStep final : public OnboardingStep {
public:
    std::string_view Name() const override { return "IntroductionStep"; }
    void RegisterViewCallbacks(Framework::IViewController& vc) override;
    void UnregisterViewCallbacks(Framework::IViewController& vc) override;
    void Completed() override;
    void ForceExecution() override;

private:
    void ExecuteStep(const std::string& finishedStepName);
    Routine DisplayRoutine();
    void ShowPopup();

    Ref<Views::HangarViewController> _hangarVc;
    RoutineHandle _display;
};

/// Points at the battle button until a match starts.
class HighlightBattleStep final : public OnboardingStep {
public:
    std::string_view Name() const override { return "HighlightBattleStep"; }
    void RegisterViewCallbacks(Framework::IViewController& vc) override;
    void UnregisterViewCallbacks(Framework::IViewController& vc) override;
    void Completed() override;
    void ForceExecution() override;

private:
    void ExecuteStep(const std::string& finishedStepName);
    void CheckCompleteness(const std::string& sceneName);
    Routine HighlightRoutine();

    Ref<Views::HangarViewController> _hangarVc;
};

/// Leaves a player without battles only practice in attack, and points at it.
class FirstBattleStep final : public OnboardingStep {
public:
    std::string_view Name() const override { return "FirstBattleStep"; }
    void RegisterViewCallbacks(Framework::IViewController& vc) override;
    void UnregisterViewCallbacks(Framework::IViewController& vc) override;
    void Completed() override;
    void ForceExecution() override;

private:
    void ExecuteStep();
    void CheckCompleteness(const std::string& sceneName);
    Routine HighlightRoutine();

    Ref<Views::Battle::BattleViewController> _battleVc;
};

}  // namespace Aerovant::Onboarding::Steps

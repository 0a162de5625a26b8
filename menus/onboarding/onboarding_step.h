#pragma once

#include <functional>
#include <string_view>

#include "app/framework/view_controller.h"

namespace Aerovant::Onboarding {

class OnboardingController;

/// One step of the first visit. It waits for its screen to come, shows something there, and reports itself completed
/// through the callback that the controller gave it.
class OnboardingStep : public Tracked {
public:
    using CompletedCallback = std::function<void(OnboardingStep&)>;

    virtual ~OnboardingStep() = default;

    /// Its class name, which is the name that the resource and the screens list it by.
    virtual std::string_view Name() const = 0;

    virtual void Setup(OnboardingController& controller, CompletedCallback completedCallback);
    virtual void RegisterViewCallbacks(Framework::IViewController&) {}
    virtual void UnregisterViewCallbacks(Framework::IViewController&) {}
    /// Tells the controller, if there is a callback.
    virtual void Completed();
    virtual void Present() {}
    virtual void Clear() {}
    virtual void ForceExecution() {}
    virtual void Skip() {}

    void SetStepCompletedCallback(CompletedCallback callback) { _stepCompleted = std::move(callback); }
    bool Initialized() const { return _initialized; }

protected:
    /// Throws before `Setup`.
    OnboardingController& Controller() const;

private:
    CompletedCallback _stepCompleted;
    Ref<OnboardingController> _controller;
    bool _initialized = false;
};

}  // namespace Aerovant::Onboarding

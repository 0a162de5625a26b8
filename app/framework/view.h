#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"

namespace Aerovant::Framework {

class View;

class IView {
public:
    virtual View* Parent() const = 0;
    virtual void AddAsSubview(View* parent) = 0;
    virtual float GetDepth() const = 0;

protected:
    ~IView() = default;
};

class IOnboardingView {
public:
    /// The names of the onboarding steps that take place on this view.
    virtual std::vector<std::string> OnboardingSteps() const = 0;

protected:
    ~IOnboardingView() = default;
};

/// The visible half of a screen. It shows data and raises events; its controller decides.
class View : public Component, public IView, public IOnboardingView {
public:
    std::vector<std::string> OnboardingSteps() const override { return {}; }
    void Destroy() { Owner().Destroy(); }
};

/// A view that lives under its parent view's object.
class RegularView : public View {
public:
    View* Parent() const override { return _parentView.Get(); }
    void AddAsSubview(View* parent) override;
    float GetDepth() const override;

private:
    Ref<View> _parentView;
};

}  // namespace Aerovant::Framework

#pragma once

#include <memory>

#include "app/framework/view.h"

namespace Aerovant::Framework {

class IViewController;

/// Hears of every screen that comes or goes. Onboarding fills this in.
class IOnboardingPresenter {
public:
    virtual void PresentSteps(IViewController& controller, const std::vector<std::string>& steps) = 0;
    virtual void DismissSteps(IViewController& controller, const std::vector<std::string>& steps) = 0;

protected:
    ~IOnboardingPresenter() = default;
};

/// The scene that new views are put into: the active one, until another is set.
Scene& RootScene();
void SetRootScene(Scene& scene);

Ref<IOnboardingPresenter>& OnboardingPresenter();

namespace Detail {
void Keep(std::shared_ptr<IViewController> controller);
}

/// Makes a controller, which the world owns. It is freed at the end of a frame, once its view is gone and no parent or
/// navigator holds it, so it can dismiss itself from its own callbacks. Refer to it with a `Ref`.
template <class Controller, class... Args>
Controller& Create(Args&&... args) {
    const auto controller = std::make_shared<Controller>(std::forward<Args>(args)...);
    Detail::Keep(controller);
    return *controller;
}

}  // namespace Aerovant::Framework

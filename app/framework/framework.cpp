/*
 * Holds the per-world state behind the framework's free functions: the scene for new views, the
 * onboarding presenter and the list that keeps controllers alive. Keep adds to that list, and a
 * clean-up pass takes controllers off it.
 */
#include "app/framework/framework.h"

#include "app/framework/view_controller.h"
#include "engine/core/scenes.h"

namespace Aerovant::Framework {
namespace {

struct FrameworkState : Tracked {
    FrameworkState() { World::Current().Phases().cleanUp.Add(this, &FrameworkState::FreeSpentControllers); }

    void FreeSpentControllers() {
        for (size_t i = 0; i < controllers.size(); ++i) {
            // A count of 1 means that only this list holds it. Freeing a parent releases its
            // children, so a child later in the list can go in the same pass, an earlier one in
            // the next.
            if (controllers[i].use_count() == 1 && !controllers[i]->View()) controllers[i] = nullptr;
        }
        std::erase(controllers, nullptr);
    }

    Ref<Scene> rootScene;
    Ref<IOnboardingPresenter> onboardingPresenter;
    std::vector<std::shared_ptr<IViewController>> controllers;
};

}  // namespace

Scene& RootScene() {
    Ref<Scene>& scene = WorldState<FrameworkState>().rootScene;
    if (!scene) scene = Scenes::Get().Active();
    return *scene;
}

void SetRootScene(Scene& scene) {
    WorldState<FrameworkState>().rootScene = scene;
}

Ref<IOnboardingPresenter>& OnboardingPresenter() {
    return WorldState<FrameworkState>().onboardingPresenter;
}

void Detail::Keep(std::shared_ptr<IViewController> controller) {
    WorldState<FrameworkState>().controllers.push_back(std::move(controller));
}

}  // namespace Aerovant::Framework

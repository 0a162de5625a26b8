/*
 * Loads a scene in the background and presents its first view controller once the load is done.
 * The current load is kept in world state shared by both directions, so a running change blocks
 * either one.
 */
#include "combat/screens/scene_changes.h"

#include "engine/core/scenes.h"

namespace Aerovant::Views {
namespace {

struct SceneChange {
    std::shared_ptr<AsyncOperation> load;
};

/// Does nothing while another change is under way, so that a second tap is harmless.
void ChangeScene(Framework::ISceneWireframe& wireframe, const std::string& sceneName, Action present) {
    std::shared_ptr<AsyncOperation>& load = WorldState<SceneChange>().load;
    if (load && !load->IsDone()) return;
    load = Scenes::Get().LoadAsync(sceneName);
    // The present action may run long after EnterMatch or ReturnToHangar has returned. It holds
    // references to the wireframe and the factory, so both must outlive the load.
    load->Completed.Add(wireframe, [&wireframe, sceneName, present = std::move(present)](AsyncOperation&) {
        wireframe.SetActiveScene(sceneName);
        present();
    });
}

}  // namespace

void EnterMatch(Framework::ISceneWireframe& wireframe, Core::IViewControllerFactory& factory) {
    ChangeScene(wireframe, "MatchScene", [&] {
        wireframe.Destroy();
        wireframe.PresentViewController(factory.CreateGameplayViewController());
    });
}

void ReturnToHangar(Framework::ISceneWireframe& wireframe, Core::IViewControllerFactory& factory) {
    ChangeScene(wireframe, "MetagameScene", [&] {
        factory.Refresh3DControllers();
        wireframe.PresentViewController(factory.CreateHangarViewController());
    });
}

}  // namespace Aerovant::Views

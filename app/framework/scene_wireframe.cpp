/*
 * Swaps root screens and runs the loading overlay above them. The overlay is counted by requester:
 * PresentLoadingView adds a task to a barrier, DismissLoading marks it done, and the last one
 * takes the overlay down and then runs the collected completions. Screens and completions may call
 * back into the navigator, end the session or destroy it, so several methods keep local copies and
 * check lifetimes before touching members again.
 */
#include "app/framework/scene_wireframe.h"

#include "engine/core/scenes.h"

namespace Aerovant::Framework {

IViewController* SceneWireframe::CurrentViewController() const {
    return _loadingViewController ? _loadingViewController.get() : _currentViewController.get();
}

void SceneWireframe::SetAndroidInputHandler(std::unique_ptr<IAndroidKeyInput> input) {
    // The old source is unsubscribed before it is replaced, so that it cannot go on delivering
    // keys here.
    _inputHandler->Unsubscribe();
    _inputHandler = std::move(input);
    _inputHandler->Subscribe(Bind(this, &SceneWireframe::OnBackKey), Bind(this, &SceneWireframe::OnMenuKey));
}

void SceneWireframe::PresentViewController(IViewController& controller, Action completion) {
    // Destroy ends this scope, which is how a call made from inside the new screen's hooks is
    // noticed below.
    const Lifetime inUse(_untilDestroy);
    // Keeps the old root alive until its view is destroyed, even if the member changes meanwhile.
    const std::shared_ptr<IViewController> old = _currentViewController;
    if (old) old->DismissImplementation();
    // The old root is hidden by now but destroyed only after the new one is up. Until then the
    // member still names the old root, so a Destroy from the new screen's hook does not reach the
    // new screen.
    controller.PresentImplementation();
    if (old) old->Destroy();
    if (!inUse.IsAlive()) {  // the new screen restarted the session, and nobody is left to take it down later
        controller.DismissImplementation();
        controller.Destroy();
        return;
    }
    _currentViewController = controller.shared_from_this();
    // Runs last, so the completion already finds the new root in place.
    if (completion) completion();
}

void SceneWireframe::DismissViewController() {
    DestroyRoot();
    _currentViewController = nullptr;
}

void SceneWireframe::SetActiveScene(const std::string& sceneName) {
    if (Scene* scene = Scenes::Get().FindScene(sceneName)) SetActiveScene(*scene);
}

void SceneWireframe::SetActiveScene(Scene& scene) {
    // Set before the event is raised, so views that its handlers create land in the new scene.
    SetRootScene(scene);
    Scenes::Get().SetActive(scene);
    OnSceneChanged(scene.Name());
}

void SceneWireframe::Start(std::shared_ptr<Loading::LoadProgressMap> progressMap) {
    _loadProgressMap = std::move(progressMap);
    // Two requesters hold the overlay: after "starting" is dismissed it stays up until "metagame"
    // is dismissed too.
    PresentLoadingView("starting");
    PresentLoadingView("metagame");
}

void SceneWireframe::Destroy() {
    // Comes first, so that a PresentViewController still in progress further up the call stack
    // sees that the session ended.
    _untilDestroy.End();
    DestroyRoot();
    if (TakeDownOverlay()) {
        // The barrier goes without ExecuteCompletion being called: waiting completions belong to
        // the session that ends here.
        _taskBarrier = nullptr;
        DismissedLoading();
    }
    _inputHandler->Unsubscribe();
}

void SceneWireframe::ShowMessage(const std::string& message, Action callback) {
    _basicViewControllerFactory.CreateQuickMessage().Setup(message, std::move(callback));
}

void SceneWireframe::PresentLoadingView(const std::string& requesterId) {
    if (!_loadingViewController) {
        ILoadingViewController& overlay = _basicViewControllerFactory.CreateLoadingViewController();
        // Shares ownership with the controller while pointing at its loading interface;
        // `shared_from_this` alone yields an IViewController, and a static cast cannot go down
        // from a virtual base.
        _loadingViewController = {overlay.shared_from_this(), &overlay};
        overlay.PresentImplementation();
        PresentedLoading();
    }
    if (!_taskBarrier) {
        _taskBarrier = std::make_unique<Orlo::Core::TaskBarrier>();
        _taskBarrier->DestroyCompletionAfterExecution();
        // DismissLoading runs the completions itself, after the overlay has gone.
        _taskBarrier->ExecuteCompletionManually();
    }
    _taskBarrier->AddTask(requesterId);
}

void SceneWireframe::ShowProgressMessage(const std::string& message) {
    if (_loadingViewController) _loadingViewController->SetupProgressMessage(message);
}

void SceneWireframe::DismissLoading(const std::string& requesterId, Action completion) {
    // A requester that holds no task gets its completion at once, provided that no overlay is up.
    if (!_taskBarrier || !_taskBarrier->HasTask(requesterId)) {
        if (!_loadingViewController && completion) completion();
        return;
    }
    _taskBarrier->TaskDone(requesterId);
    // Added before the check below, so the last requester's completion runs along with the earlier
    // ones.
    if (completion) _taskBarrier->AddCompletion(std::move(completion));
    if (!_taskBarrier->CompletedTasks()) return;

    // Let go of the barrier first: a completion may bring the overlay up again, or end the session.
    const Lifetime self(this);
    const auto finished = std::move(_taskBarrier);
    _loadProgressMap = nullptr;
    const bool wasUp = TakeDownOverlay();
    finished->ExecuteCompletion();
    // The event follows the completions, and is skipped if one of them destroyed the navigator.
    if (wasUp && self.IsAlive()) DismissedLoading();
}

void SceneWireframe::AddLoadProgress(std::shared_ptr<Loading::ILoadProgress> progress) {
    // Progress is shown only on an overlay, so without one it is not recorded.
    if (!_loadingViewController) return;
    if (!_loadProgressMap) _loadProgressMap = std::make_shared<Loading::LoadProgressMap>();
    _loadProgressMap->AddLoadProgress(progress);
    _loadingViewController->SetupLoadProgress(_loadProgressMap);
}

void SceneWireframe::OnAppFocus(bool focused) {
    if (_currentViewController) _currentViewController->OnAppFocusInternal(focused);
}

void SceneWireframe::OnAppPause(bool paused) {
    if (_currentViewController) _currentViewController->OnAppPauseInternal(paused);
}

void SceneWireframe::DestroyRoot() {
    // The copy keeps the root alive through both calls, even if a hook replaces the member.
    if (const auto root = _currentViewController) {
        root->Dismiss();
        root->Destroy();
    }
}

bool SceneWireframe::TakeDownOverlay() {
    const auto overlay = _loadingViewController;
    if (!overlay) return false;
    overlay->DismissImplementation();
    overlay->Destroy();
    _loadingViewController = nullptr;
    return true;
}

void SceneWireframe::OnBackKey() {
    // The key goes to the root, which hands it down its presented chain; the overlay does not
    // receive it.
    if (_currentViewController) _currentViewController->OnApplicationBackKeyPressed();
}

}  // namespace Aerovant::Framework

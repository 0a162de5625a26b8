#pragma once

#include "app/framework/basic_view_controllers.h"
#include "services/core/task_barrier.h"

namespace Aerovant::Framework {

/// A source of the device's back and menu keys.
class IAndroidKeyInput {
public:
    virtual ~IAndroidKeyInput() = default;

    virtual void Subscribe(Action onBackKey, Action onMenuKey) = 0;
    virtual void Unsubscribe() = 0;
};

class NullAndroidKeyInput final : public IAndroidKeyInput {
public:
    void Subscribe(Action, Action) override {}
    void Unsubscribe() override {}
};

class IOverlayMessageDisplayer {
public:
    virtual void ShowMessage(const std::string& message, Action callback) = 0;

protected:
    ~IOverlayMessageDisplayer() = default;
};

/// The root navigator: one root screen, and a loading overlay that stays up while anybody asks for it.
class ISceneWireframe : public Tracked, public IOverlayMessageDisplayer {
public:
    virtual ~ISceneWireframe() = default;

    /// The overlay while it is up, else the root, if there is one.
    virtual IViewController* CurrentViewController() const = 0;
    virtual std::shared_ptr<Loading::LoadProgressMap> LoadProgressMap() const = 0;
    virtual bool isStarting() const = 0;
    virtual void SetAndroidInputHandler(std::unique_ptr<IAndroidKeyInput> input) = 0;

    /// Replaces the root.
    virtual void PresentViewController(IViewController& controller, Action completion = {}) = 0;
    /// Does nothing unless that scene is loaded.
    virtual void SetActiveScene(const std::string& sceneName) = 0;
    virtual void SetActiveScene(Scene& scene) = 0;
    virtual void Start(std::shared_ptr<Loading::LoadProgressMap> progressMap) = 0;
    /// Takes down the root and the overlay. The navigator can be used again afterwards.
    virtual void Destroy() = 0;

    virtual void PresentLoadingView(const std::string& requesterId) = 0;
    virtual void ShowProgressMessage(const std::string& message) = 0;
    /// `completion` runs once the last requester is done and the overlay is gone.
    virtual void DismissLoading(const std::string& requesterId, Action completion = {}) = 0;
    virtual void AddLoadProgress(std::shared_ptr<Loading::ILoadProgress> progress) = 0;

    virtual void OnAppFocus(bool focused) = 0;
    virtual void OnAppPause(bool paused) = 0;

    Event<> PresentedLoading;
    Event<> DismissedLoading;
};

class SceneWireframe final : public ISceneWireframe {
public:
    /// The factory must outlive the navigator.
    explicit SceneWireframe(IBasicViewControllerFactory& factory) : _basicViewControllerFactory(factory) {}

    IViewController* CurrentViewController() const override;
    std::shared_ptr<Loading::LoadProgressMap> LoadProgressMap() const override { return _loadProgressMap; }
    bool isStarting() const override { return !_currentViewController; }
    void SetAndroidInputHandler(std::unique_ptr<IAndroidKeyInput> input) override;

    void PresentViewController(IViewController& controller, Action completion = {}) override;
    /// Takes the root down and leaves none.
    void DismissViewController();
    void SetActiveScene(const std::string& sceneName) override;
    void SetActiveScene(Scene& scene) override;
    void Start(std::shared_ptr<Loading::LoadProgressMap> progressMap) override;
    void Destroy() override;

    void ShowMessage(const std::string& message, Action callback) override;
    void PresentLoadingView(const std::string& requesterId) override;
    void ShowProgressMessage(const std::string& message) override;
    void DismissLoading(const std::string& requesterId, Action completion = {}) override;
    void AddLoadProgress(std::shared_ptr<Loading::ILoadProgress> progress) override;

    void OnAppFocus(bool focused) override;
    void OnAppPause(bool paused) override;

    Event<const std::string&> OnSceneChanged;

private:
    void DestroyRoot();
    /// Returns whether it was up.
    bool TakeDownOverlay();
    void OnBackKey();
    void OnMenuKey() {}

    IBasicViewControllerFactory& _basicViewControllerFactory;
    Scope _untilDestroy;
    std::shared_ptr<IViewController> _currentViewController;
    std::shared_ptr<ILoadingViewController> _loadingViewController;
    std::unique_ptr<Orlo::Core::ITaskBarrier> _taskBarrier;
    std::shared_ptr<Loading::LoadProgressMap> _loadProgressMap;
    std::unique_ptr<IAndroidKeyInput> _inputHandler = std::make_unique<NullAndroidKeyInput>();
};

}  // namespace Aerovant::Framework

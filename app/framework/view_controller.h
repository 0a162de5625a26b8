#pragma once

#include "app/framework/framework.h"
#include "engine/ui/canvas.h"

namespace Aerovant::Framework {

/// The deciding half of a screen or popup. Make one with `Framework::Create`.
class IViewController : public Tracked, public std::enable_shared_from_this<IViewController> {
public:
    virtual ~IViewController() = default;

    /// The framework's part of being shown and hidden; each calls the screen's own hook below.
    virtual void PresentImplementation() = 0;
    virtual void DismissImplementation() = 0;
    virtual void Present() = 0;
    virtual void Dismiss() = 0;
    virtual void Back() = 0;

    /// Null once the view is gone, which it may be with its scene before the controller is dismissed.
    virtual Framework::View* View() const = 0;
    /// Destroys the view and the presented child.
    virtual void Destroy() = 0;

    /// Shows the one child; a second is refused while the first is up.
    virtual void PresentViewController(IViewController& child) = 0;
    /// Shows a further child beside the presented one.
    virtual void AttachViewController(IViewController& child) = 0;
    virtual void DettachViewController(IViewController& child) = 0;
    /// Hides a child without destroying it.
    virtual void DismissViewController(IViewController& child) = 0;
    /// Asks the parent to hide this controller.
    virtual void DismissViewController() = 0;
    /// Hides the whole presented chain, deepest first.
    virtual void DismissPresentedViewController() = 0;

    virtual void OnAppFocus(bool focused) = 0;
    virtual void OnAppPause(bool paused) = 0;
    /// Tell this controller and its direct children.
    virtual void OnAppFocusInternal(bool focused) = 0;
    virtual void OnAppPauseInternal(bool paused) = 0;
    /// Goes to the last controller of the presented chain.
    virtual void OnApplicationBackKeyPressed() = 0;

    virtual int StackOrder() const = 0;
    virtual void SetStackOrder(int order) = 0;
    virtual bool IsPresentingViewController() const = 0;
};

/// A controller's place in the presentation tree.
class ViewController : public virtual IViewController {
public:
    IViewController* PresentedViewController() const { return _presentedViewController.get(); }
    bool Presented() const { return static_cast<bool>(_parentViewController); }
    bool Presenting() const { return _presentedViewController != nullptr; }

    void PresentViewController(IViewController& child) override;
    void AttachViewController(IViewController& child) final;
    void DettachViewController(IViewController& child) final;
    void DismissViewController(IViewController& child) override;
    void DismissViewController() final;
    void DismissPresentedViewController() final;

    void Back() override {}
    void OnAppFocus(bool) override {}
    void OnAppPause(bool) override {}
    void OnAppFocusInternal(bool focused) final { Distribute(&IViewController::OnAppFocus, focused); }
    void OnAppPauseInternal(bool paused) final { Distribute(&IViewController::OnAppPause, paused); }
    void OnApplicationBackKeyPressed() override;

    int StackOrder() const final { return canvas ? canvas->sortingOrder : 0; }
    void SetStackOrder(int order) final;
    bool IsPresentingViewController() const final { return Presenting(); }

    Event<IViewController&> ViewControllerPresented;
    Event<IViewController&> ViewControllerDismissed;

protected:
    void DettachAll();

    Ref<Ui::Canvas> canvas;

private:
    void Show(IViewController& child);
    void Distribute(void (IViewController::*hook)(bool), bool value);

    Ref<IViewController> _parentViewController;
    std::shared_ptr<IViewController> _presentedViewController;
    std::vector<std::shared_ptr<IViewController>> _attachedViewControllers;
};

/// The part of `ViewControllerImplementation` that is the same for every view type.
class ViewControllerImplementationBase : public ViewController {
public:
    void PresentImplementation() override;
    void DismissImplementation() override;
    /// Empty by default: handlers that were added with `Listen` end by themselves.
    void Dismiss() override {}
    Framework::View* View() const override { return _view.Get(); }
    void Destroy() override;

    /// Leaves the parent and destroys the view.
    void SelfDismiss();

    Event<> AfterPresent;
    Event<> AfterDismiss;

protected:
    explicit ViewControllerImplementationBase(const Template& viewTemplate);

    /// An owner that ends when the controller is dismissed or destroyed.
    const Tracked& WhilePresented() const { return _whilePresented; }

    /// Handles an event until the controller is dismissed or destroyed, with a function or one of its own methods.
    template <class... Args, class Function>
    void Listen(Event<Args...>& event, Function function) {
        event.Add(_whilePresented, std::move(function));
    }

    template <class... Args, class Method, class Controller>
    void Listen(Event<Args...>& event, Method Controller::*method) {
        Listen(event, std::bind_front(method, static_cast<Controller*>(this)));
    }

private:
    Ref<Framework::View> _view;
    std::vector<std::string> _onboardingSteps;  // still needed when the view has gone with its scene
    Scope _whilePresented;
};

/// Base of every concrete controller. It builds its own instance of the view from the template.
template <class TView>
class ViewControllerImplementation : public ViewControllerImplementationBase {
public:
    const Ref<TView> view;

protected:
    explicit ViewControllerImplementation(const Template& viewTemplate)
        : ViewControllerImplementationBase(viewTemplate), view(View()->Owner().template Require<TView>()) {}
};

/// Shows a view and does nothing else.
template <class TView>
class EmptyViewController : public ViewControllerImplementation<TView> {
public:
    explicit EmptyViewController(const Template& viewTemplate) : ViewControllerImplementation<TView>(viewTemplate) {}

    void Present() override {}
};

}  // namespace Aerovant::Framework

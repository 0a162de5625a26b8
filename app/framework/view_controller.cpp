/*
 * Builds the tree of screens and takes it down again. A parent links a child in Show, which ends
 * in the child's PresentImplementation, and unlinks it in DismissViewController, which starts with
 * DismissImplementation. Hiding and destroying are separate steps: a dismissed controller keeps
 * its view until Destroy.
 */
#include "app/framework/view_controller.h"

#include "engine/core/scenes.h"
#include "engine/core/type_name.h"
#include "services/logging/logger.h"

namespace Aerovant::Framework {
namespace {

// With a root at order 0, its child gets 2 and a grandchild 4, which leaves one order free between
// levels.
constexpr int OrdersPerLevel = 2;

}  // namespace

void ViewController::PresentViewController(IViewController& child) {
    if (const IViewController* presented = PresentedViewController()) {
        Brakken::Logging::Logger::LogError(
            "ViewController ({this}): trying to present {child} without dismissing presented view controller: {other}",
            {TypeName(typeid(*this)), TypeName(typeid(child)), TypeName(typeid(*presented))});
        // The view was built with the controller, so a refused child would otherwise stay visible.
        // Presenting the current child again leaves it shown.
        if (child.View() && &child != presented) child.View()->Owner().SetActive(false);
        return;
    }
    // Recorded before Show, so a child that dismisses itself from its Present hook is found and
    // cleared.
    _presentedViewController = child.shared_from_this();
    Show(child);
    ViewControllerPresented(child);
}

void ViewController::AttachViewController(IViewController& child) {
    Show(child);
    _attachedViewControllers.push_back(child.shared_from_this());
}

void ViewController::DettachViewController(IViewController& child) {
    // Only an attached child is taken down. Its DismissViewController then leads back to this
    // parent, which unlinks it.
    if (std::erase(_attachedViewControllers, child.shared_from_this()) == 0) return;
    child.DismissViewController();
    child.Destroy();
}

void ViewController::DismissViewController(IViewController& child) {
    child.DismissImplementation();
    dynamic_cast<ViewController&>(child)._parentViewController = nullptr;
    if (child.View()) child.View()->AddAsSubview(nullptr);
    // Attached children are dismissed through here too, and must leave the presented one in place.
    if (PresentedViewController() == &child) _presentedViewController = nullptr;
    ViewControllerDismissed(child);
}

void ViewController::DismissViewController() {
    if (_parentViewController) _parentViewController->DismissViewController(*this);
}

void ViewController::DismissPresentedViewController() {
    if (IViewController* child = PresentedViewController()) {
        // If A presents B and B presents C, A first has B dismiss C and then dismisses B.
        child->DismissPresentedViewController();
        DismissViewController(*child);
    }
}

void ViewController::OnApplicationBackKeyPressed() {
    Presenting() ? _presentedViewController->OnApplicationBackKeyPressed() : Back();
}

void ViewController::SetStackOrder(int order) {
    if (canvas) canvas->sortingOrder = order;
}

void ViewController::DettachAll() {
    // Iterates over a copy, since each call erases from the member.
    for (const auto& child : std::vector(_attachedViewControllers)) DettachViewController(*child);
}

void ViewController::Show(IViewController& child) {
    dynamic_cast<ViewController&>(child)._parentViewController = this;
    if (child.View()) child.View()->AddAsSubview(View());
    // Before its hook runs, so that a popup which the child opens at once lands above it.
    child.SetStackOrder(StackOrder() + OrdersPerLevel);
    child.PresentImplementation();
}

// The children receive the plain hook, not the internal one, so the call stops at this
// controller's direct children.
void ViewController::Distribute(void (IViewController::*hook)(bool), bool value) {
    (this->*hook)(value);
    if (Presenting()) (PresentedViewController()->*hook)(value);
    for (const auto& child : std::vector(_attachedViewControllers)) (child.get()->*hook)(value);
}

// The view goes into the root scene of that moment, so a new root scene must be set before its
// controllers are made.
ViewControllerImplementationBase::ViewControllerImplementationBase(const Template& viewTemplate)
    : _view(RootScene().Instantiate(viewTemplate).Require<Framework::View>()),
      _onboardingSteps(_view->OnboardingSteps()) {
    canvas = _view->Owner().GetInChildren<Ui::Canvas>();
}

void ViewControllerImplementationBase::PresentImplementation() {
    // Activated first, so that onboarding and the Present hook work on a visible view.
    _view->Owner().SetActive(true);
    if (OnboardingPresenter()) OnboardingPresenter()->PresentSteps(*this, _onboardingSteps);
    Present();
    AfterPresent();
}

void ViewControllerImplementationBase::DismissImplementation() {
    // The child is hidden but stays linked, so that a following Destroy still reaches it.
    if (Presenting()) PresentedViewController()->DismissImplementation();
    if (_view) _view->Owner().SetActive(false);
    if (OnboardingPresenter()) OnboardingPresenter()->DismissSteps(*this, _onboardingSteps);
    DettachAll();
    // The hook runs while the Listen handlers are still attached; they end on the next line,
    // before AfterDismiss is raised.
    Dismiss();
    _whilePresented.End();
    AfterDismiss();
}

void ViewControllerImplementationBase::Destroy() {
    // Needed here as well, because a controller can be destroyed without having been dismissed.
    _whilePresented.End();
    if (Presenting()) PresentedViewController()->Destroy();
    if (_view) _view->Destroy();
}

void ViewControllerImplementationBase::SelfDismiss() {
    // Dismissal comes first, while the view still exists. Without a parent it does nothing, and
    // only the destruction takes place.
    DismissViewController();
    Destroy();
}

}  // namespace Aerovant::Framework

/*
 * Runs a queue of child controllers through the single presented slot of a modal parent. Enqueuing
 * only parks a child, hidden, under the modal's view; DisplayNext must be called to show the first
 * and to move on from each one.
 */
#pragma once

#include <deque>

#include "app/framework/view_controller.h"

namespace Aerovant::Framework {

/// Presents a queue of controllers one after another, and closes itself after the last.
template <class TView>
class ModalViewController : public ViewControllerImplementation<TView> {
public:
    /// `callback` runs just before that controller's turn.
    void EnqueueViewController(IViewController& controller, Action callback = {}) {
        controller.View()->AddAsSubview(this->View());
        controller.View()->Owner().SetActive(false);
        _views.push_back({controller, std::move(callback)});
    }

    void DequeueViewController(IViewController& controller) {
        // The controller on show has already left the queue, so removing it means moving on to the
        // next.
        if (_currentVc == &controller) return DisplayNext();
        std::erase_if(_views, [&](const Entry& entry) { return entry.controller == &controller; });
        controller.Destroy();
    }

    void DisplayNext() {
        if (_views.empty()) {
            // The last controller is still presented here; SelfDismiss takes it down together with
            // the modal.
            this->SelfDismiss();
            return FinishedDisplaying();
        }
        // The slot must be free first, because PresentViewController refuses a second child.
        if (_currentVc) {
            this->DismissViewController(*_currentVc);
            _currentVc->Destroy();
        }
        // Taken off the queue before the callback runs, so a callback that enqueues or dequeues
        // others cannot disturb this entry.
        const Entry next = std::move(_views.front());
        _views.pop_front();
        _currentVc = next.controller;
        for (const Entry& waiting : _views) waiting.controller->View()->Owner().SetActive(false);
        if (next.callback) next.callback();
        this->PresentViewController(*_currentVc);
    }

protected:
    using ViewControllerImplementation<TView>::ViewControllerImplementation;

    virtual void FinishedDisplaying() {}

private:
    struct Entry {
        Ref<IViewController> controller;
        Action callback;
    };

    std::deque<Entry> _views;
    Ref<IViewController> _currentVc;
};

}  // namespace Aerovant::Framework

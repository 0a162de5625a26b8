#pragma once

#include "engine/core/event.h"

namespace Engine {

/// A load or unload under way. It finishes at the start of a later frame, never inside the call that began it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return _isDone; }
    float Progress() const { return _isDone ? 1 : 0; }

    void Finish() {
        _isDone = true;
        Completed(*this);
    }

    Event<AsyncOperation&> Completed;
    int priority = 0;  ///< of the operations due in one frame, the highest finishes first

private:
    bool _isDone = false;
};

}  // namespace Engine

#pragma once

#include <exception>

#include "engine/core/event.h"
#include "engine/core/task.h"

namespace Engine {

/// A load or unload under way. It finishes at the start of a later frame, never inside the call that began it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return _isDone; }
    float Progress() const { return _isDone ? 1 : _progress; }
    void SetProgress(float progress) { _progress = progress; }
    /// For `co_await`. It ends later in the frame than `Completed` is raised.
    Task<> Finished() const { return _finished.GetTask(); }

    void Finish() {
        _isDone = true;
        _finished.Resolve();
        Completed(*this);
    }

    Event<AsyncOperation&> Completed;
    int priority = 0;  ///< of the operations due in one frame, the highest finishes first

private:
    Promise<> _finished;
    float _progress = 0;
    bool _isDone = false;
};

}  // namespace Engine

#pragma once

#include "engine/core/task.h"

namespace Engine {
namespace Detail {
void QueueBackgroundJob(Action job);
}

/// Runs `function` on the world's worker thread, which must not touch the world. Jobs run one at a time in order, and
/// those still queued when the world ends are finished first, so a write is never lost.
template <class Function>
auto RunInBackground(Function function) {
    using Result = std::invoke_result_t<Function&>;
    const Promise<Result> promise;
    Detail::QueueBackgroundJob([promise, function = std::move(function)]() mutable {
        try {
            if constexpr (std::is_void_v<Result>) {
                function();
                promise.Resolve();
            } else {
                promise.Resolve(function());
            }
        } catch (...) {
            promise.Reject(std::current_exception());
        }
    });
    return promise.GetTask();
}

}  // namespace Engine

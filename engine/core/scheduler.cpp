#include "engine/core/scheduler.h"

namespace Engine {

void Fiber::Release() {
    wait = nullptr;
    if (handle) std::exchange(handle, nullptr).destroy();
}

void Scheduler::Start(const std::shared_ptr<Fiber>& fiber) {
    Add(fiber);
    fiber->handle.resume();
}

void Scheduler::Resume(ResumePoint point) {
    // A fiber that ends may be what an earlier one waits for, and a chain of tasks should not cost a frame a link.
    for (bool hasAnyEnded = true; hasAnyEnded;) {
        hasAnyEnded = false;
        for (size_t i = 0; i < _fibers.size(); ++i) {
            Fiber& fiber = *_fibers[i];
            if (!fiber.IsRunning() || !fiber.wait || fiber.wait->Point() != point) continue;
            if (fiber.wait->IsAbandoned()) {
                fiber.isStopped = true;
            } else if (fiber.wait->IsOver()) {
                fiber.wait = nullptr;
                fiber.handle.resume();
                hasAnyEnded |= fiber.isStopped;
            }
        }
    }

    for (size_t i = 0; i < _fibers.size(); ++i) {
        if (!_fibers[i]->IsRunning()) _fibers[i]->Release();
    }
    std::erase_if(_fibers, [](const auto& fiber) { return !fiber->handle; });
}

void Scheduler::DropAll() {
    for (const auto& fiber : std::exchange(_fibers, {})) fiber->Release();
}

}  // namespace Engine

/*
 * Finds exposed methods by exact name, and wraps whatever they return as an awaitable HookResult.
 */
#include "metagame/hooks/hook_target.h"

namespace Brakken::MetagameBase::inline Hooks {

const HookMethod* HookTarget::Find(const std::string& name) const {
    const auto found = _methods.find(name);
    return found == _methods.end() ? nullptr : &found->second;
}

Engine::Task<HookResult> HookTarget::Done(HookResult result) {
    co_return result;
}

// An error in the work passes to the caller.
Engine::Task<HookResult> HookTarget::NothingAfter(Engine::Task<> work) {
    co_await work;
    co_return HookResult();
}

}  // namespace Brakken::MetagameBase::inline Hooks

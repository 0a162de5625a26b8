/*
 * Turns the hook lists that the builder has gathered into the four pools used by a login.
 */
#include "metagame/account/authentication_hooks.h"

namespace Brakken::Authentication {

using namespace MetagameBase;

AuthenticationHookPools AuthenticationHooksBuilder::Build() const {
    // Filled by position: the last two pools have the same type, so swapping them would still
    // compile.
    return {std::make_unique<NoArgsHookPool>(_hookSerializer, _createArgsHooks),
            std::make_unique<SingleArgHookPool<Player>>(_hookSerializer, _authenticateArgsHooks),
            std::make_unique<HookPool<int64_t>>(_hookSerializer, _createHooks),
            std::make_unique<HookPool<int64_t>>(_hookSerializer, _authenticateHooks)};
}

}  // namespace Brakken::Authentication

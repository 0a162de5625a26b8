/*
 * Bundles the hooks of a login into pools, one for each moment at which they run. Hooks are added
 * to a builder, which keeps them in lists until Build wraps those lists in pools sharing one
 * serializer. The authentication client calls the two argument pools before its request, to fill
 * in the additional arguments, and the other two after a successful reply.
 */
#pragma once

#include "metagame/account/login_interfaces.h"
#include "metagame/hooks/hook_pools.h"

namespace Brakken::Authentication {

struct AuthenticationHookPools {
    std::unique_ptr<MetagameBase::INoArgsHookPool> createArgHooks;
    std::unique_ptr<MetagameBase::ISingleArgHookPool<Player>> authenticateArgHooks;
    // The int64_t here and in the next pool is the time from the server's reply.
    std::unique_ptr<MetagameBase::IHookPool<int64_t>> createHooks;
    std::unique_ptr<MetagameBase::IHookPool<int64_t>> authenticateHooks;
};

/// Gathers the hooks that receive the server's time and the player's data after a login.
class IAuthenticationHooksBuilder {
public:
    virtual ~IAuthenticationHooksBuilder() = default;

    virtual void AddCreateHook(MetagameBase::Hook<int64_t> hook) = 0;
    virtual void AddAuthenticateHook(MetagameBase::Hook<int64_t> hook) = 0;
    virtual AuthenticationHookPools Build() const = 0;
};

class AuthenticationHooksBuilder final : public IAuthenticationHooksBuilder {
public:
    explicit AuthenticationHooksBuilder(MetagameBase::SharedHookSerializer serializer)
        : _hookSerializer(std::move(serializer)) {}

    void AddCreateHook(MetagameBase::Hook<int64_t> hook) override { _createHooks->push_back(std::move(hook)); }
    void AddAuthenticateHook(MetagameBase::Hook<int64_t> hook) override {
        _authenticateHooks->push_back(std::move(hook));
    }
    // Makes new pools on each call and leaves them to the caller to own.
    AuthenticationHookPools Build() const override;

private:
    MetagameBase::HookList<MetagameBase::NoArgsHook> _createArgsHooks;
    MetagameBase::HookList<MetagameBase::Hook<int64_t>> _createHooks;
    MetagameBase::HookList<MetagameBase::SingleArgHook<Player>> _authenticateArgsHooks;
    MetagameBase::HookList<MetagameBase::Hook<int64_t>> _authenticateHooks;
    MetagameBase::SharedHookSerializer _hookSerializer;
};

}  // namespace Brakken::Authentication

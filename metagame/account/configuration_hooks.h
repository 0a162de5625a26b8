/*
 * Collects the hooks that follow a configuration download in one list and hands that list, with
 * the serializer, to a pool.
 */
#pragma once

#include "metagame/hooks/hook_pools.h"

namespace Brakken::Configuration {

/// Gathers the hooks that run after a download. Each takes one argument for each registered configuration.
class IConfigurationHooksBuilder {
public:
    virtual ~IConfigurationHooksBuilder() = default;

    // HookBase names no argument types, so a hook that does not match the registered
    // configurations is not caught by this signature.
    virtual void AddGetConfigurationHook(MetagameBase::HookBase hook) = 0;
    virtual std::unique_ptr<MetagameBase::IArgsHookPool> Build() const = 0;
};

class ConfigurationHooksBuilder final : public IConfigurationHooksBuilder {
public:
    explicit ConfigurationHooksBuilder(MetagameBase::SharedHookSerializer serializer)
        : _hookSerializer(std::move(serializer)) {}

    void AddGetConfigurationHook(MetagameBase::HookBase hook) override { _getConfigsHooks->push_back(std::move(hook)); }
    // Each call makes a new pool, which the caller owns.
    std::unique_ptr<MetagameBase::IArgsHookPool> Build() const override {
        return std::make_unique<MetagameBase::ArgsHookPool>(_hookSerializer, _getConfigsHooks);
    }

private:
    MetagameBase::HookList<MetagameBase::HookBase> _getConfigsHooks;
    MetagameBase::SharedHookSerializer _hookSerializer;
};

}  // namespace Brakken::Configuration

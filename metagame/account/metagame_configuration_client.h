#pragma once

#include "metagame/account/config_store.h"
#include "metagame/account/configuration_hooks.h"
#include "metagame/account/login_interfaces.h"
#include "metagame/session/metagame_request_handler.h"

namespace Brakken::Configuration {

/// Keeps the stored configurations up to date through the request queue, and hands them to the application's hooks.
class MetagameConfigurationClient final : public IMetagameConfigurationClient, public Engine::Tracked {
public:
    /// `requestHandler` must outlive this client. The base path of `persistency` is the folder of the copies.
    MetagameConfigurationClient(std::vector<ConfigInfo> configSpecs,
                                MetagameBase::IMetagameRequestHandler& requestHandler,
                                std::shared_ptr<Persistency::IFilePersistency> persistency,
                                const IConfigurationHooksBuilder& builder)
        : _getConfigsHooks(builder.Build()),
          _requestHandler(requestHandler),
          _store(std::move(configSpecs), std::move(persistency)) {}

    Engine::Task<MetagameBase::MaybeError> GetConfigs(std::string accountId, std::string securityToken) override;

private:
    std::unique_ptr<MetagameBase::IArgsHookPool> _getConfigsHooks;
    MetagameBase::IMetagameRequestHandler& _requestHandler;
    ConfigStore _store;  // each background job takes a copy
};

}  // namespace Brakken::Configuration

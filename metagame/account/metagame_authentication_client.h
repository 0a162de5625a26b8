#pragma once

#include "metagame/account/authentication_hooks.h"
#include "metagame/session/metagame_client.h"
#include "services/persistency/file_persistency.h"

namespace Brakken::Authentication {

/// Creates an account or logs in to the stored one, and hands the reply's data to the application's hooks.
class MetagameAuthenticationClient final : public IMetagameAuthenticationClient, public Engine::Tracked {
public:
    /// `client` must outlive this one. The base path of `persistency` is the credentials file.
    MetagameAuthenticationClient(MetagameBase::IMetagameClient& client,
                                 std::shared_ptr<Persistency::IFilePersistency> persistency,
                                 const IAuthenticationHooksBuilder& builder)
        : _hooks(builder.Build()), _client(client), _persistency(std::move(persistency)) {}

    Engine::Task<MetagameBase::Outcome<Player>> Authenticate() override;
    Engine::Task<MetagameBase::MaybeError> Authenticate(Player player);
    Engine::Task<MetagameBase::Outcome<Player>> Create() override;

private:
    AuthenticationHookPools _hooks;
    MetagameBase::IMetagameClient& _client;
    std::shared_ptr<Persistency::IFilePersistency> _persistency;
};

}  // namespace Brakken::Authentication

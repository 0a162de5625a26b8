/*
 * Builds one requestor for each area of the game over the same client and the shared caches, and
 * the two clients of the login. Those two work through hooks: a function is exposed on a target
 * under a name, and the hook builder refers to it by that name. The authentication hooks lead into
 * the cache collection, the configuration hook into the loader of the remote configuration.
 */
#include "metagame/requestors/metagame_requestor_collection.h"

#include "engine/core/application.h"
#include "metagame/account/metagame_authentication_client.h"
#include "metagame/account/metagame_configuration_client.h"
#include "metagame/protos/player/authenticate.pb.h"
#include "metagame/protos/player/create_account.pb.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors {
namespace {

using namespace Brakken::Authentication;
using namespace Brakken::Configuration;
using Brakken::Persistency::FilePersistency;

auto MakeAuthenticationClient(IMetagameClient& client, MetagameCacheCollection& caches) {
    HookTarget target;
    // The names are plain strings that tie each exposed method to its hook below, so the compiler
    // does not notice if one is changed without the other.
    target.Expose("HookPlayerCreated", caches, &MetagameCacheCollection::HookPlayerCreated);
    target.Expose("HookPlayerData", caches, &MetagameCacheCollection::HookPlayerData);

    AuthenticationHooksBuilder hooks(std::make_shared<HookJSONSerializer>());
    hooks.AddCreateHook({target, "HookPlayerCreated"});
    hooks.AddAuthenticateHook({target, "HookPlayerData"});
    return std::make_unique<MetagameAuthenticationClient>(
        client, std::make_shared<FilePersistency>(MetagameRequestorCollection::CredentialsFile()), hooks);
}

auto MakeConfigurationClient(IMetagameRequestHandler& requestHandler, RemoteConfigCollection& config) {
    // One persistency object over the data folder serves both the loader and the client, so both
    // work on the same files.
    const auto folder = std::make_shared<FilePersistency>(Application::Get().DataFolder());
    const auto loader = std::make_shared<RemoteConfigLoader>(config, folder);
    HookTarget target;
    // The lambda holds the loader by shared pointer. The loader is local to this function, and
    // would otherwise be gone when the hook runs after the return.
    target.Expose("LoadConfigs", std::function([loader](const std::any&) { return loader->LoadConfigs(); }));

    ConfigurationHooksBuilder hooks(std::make_shared<HookJSONSerializer>());
    hooks.AddGetConfigurationHook({target, "LoadConfigs"});
    return std::make_unique<MetagameConfigurationClient>(loader->ConfigInfos(), requestHandler, folder, hooks);
}

}  // namespace

// Asks the `Application` for its data folder while the members are built, so the application must
// be set up before the collection.
MetagameRequestorCollection::MetagameRequestorCollection(IMetagameClient& client,
                                                         IMetagameRequestHandler& requestHandler,
                                                         MetagameCacheCollection& caches,
                                                         RemoteConfigCollection& config)
    : _player(client, caches.Player()),
      _aircraft(client, caches.Aircrafts()),
      _matchmaking(client),
      _match(client, caches.Player(), caches.Energy(), Application::Get().DataFolder() / KeptMatchResults::FileName),
      _purchase(client, caches.Player(), caches.Aircrafts(), config),
      _energy(client, caches.Player(), caches.Energy(), config),
      _delivery(client, caches.Aircrafts(), config),
      _authentication(MakeAuthenticationClient(client, caches)),
      _configuration(MakeConfigurationClient(requestHandler, config)) {}

// Static, because the constructor's initializer list already needs the path while the collection
// is still being built. A data folder `/data` gives `/data/auth.json`.
std::filesystem::path MetagameRequestorCollection::CredentialsFile() {
    return Application::Get().DataFolder() / "auth.json";
}

// Looks for the file without reading it: true says nothing about whether the server will accept
// the credentials.
bool MetagameRequestorCollection::HasLocalAuthData() const {
    return std::filesystem::exists(CredentialsFile());
}

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors

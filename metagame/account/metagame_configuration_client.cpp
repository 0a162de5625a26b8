/*
 * Sends the name and hash of each registered configuration with the account's credentials, stores
 * the configurations that the reply carries, then gives the cached data of all registered ones to
 * the hooks. Building the arguments and storing the reply run as background jobs on copies of the
 * store. The hooks are called once the storing job has been awaited.
 */
#include "metagame/account/metagame_configuration_client.h"

#include "engine/core/background.h"
#include "metagame/protos/configuration/get_configs_args.pb.h"
#include "metagame/protos/configuration/get_configs_response.pb.h"
#include "metagame/protos/routes.h"

namespace Brakken::Configuration {
namespace {

using namespace MetagameBase;
using protos::v1::GetConfigsResponse;

Velora::Body BuildArgs(const ConfigStore& store, const std::string& accountId, const std::string& securityToken) {
    protos::v1::GetConfigsArgs args;
    args.set_id(accountId);
    args.set_security_token(securityToken);
    for (const ConfigInfo& config : store.RegisteredConfigs()) {
        protos::v1::ConfigSpec& spec = *args.add_configs();
        spec.set_name(config.Name);
        spec.set_hash(store.GenerateHash(config));
    }
    return args;
}

HookArguments StoreAndReadBack(const ConfigStore& store, const GetConfigsResponse& response) {
    for (const protos::v1::Config& config : response.updated_configs()) store.Store(config.name(), config.data());

    // Read after the storing loop, so updated configurations appear in their new form. The order
    // is that of the registration, not of the reply.
    HookArguments configs;
    for (const ConfigInfo& config : store.RegisteredConfigs()) configs.push_back(store.GetCachedConfig(config));
    return configs;
}

}  // namespace

Engine::Task<MaybeError> MetagameConfigurationClient::GetConfigs(std::string accountId, std::string securityToken) {
    const auto buildArgs = std::bind_front(BuildArgs, _store, accountId, securityToken);
    const auto request = _requestHandler.Request<GetConfigsResponse>(
        protos::Routes::GetConfigs, [buildArgs] { return Engine::RunInBackground(buildArgs); });
    const auto reply = co_await request->GetAwaitable();
    // An error ends the call before anything is stored, so the hooks are not called either.
    if (reply.error) co_return reply.error;

    const auto storing = Engine::RunInBackground(std::bind_front(StoreAndReadBack, _store, *reply.response));
    HookArguments configs = co_await storing;
    const auto hooks = _getConfigsHooks->CallHooks(std::move(configs));
    co_await hooks;
    co_return std::nullopt;
}

}  // namespace Brakken::Configuration

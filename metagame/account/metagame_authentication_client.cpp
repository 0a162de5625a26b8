/*
 * Logs in to an account through the metagame client, either with the stored credentials or by
 * making a new account. Both paths keep one order: hooks supply the additional arguments, the
 * request goes out, and only a successful reply passes its time and payload to a second set of
 * hooks. File work runs in the background.
 */
#include "metagame/account/metagame_authentication_client.h"

#include "engine/core/background.h"
#include "metagame/protos/account/authenticate_args.pb.h"
#include "metagame/protos/account/authenticate_response.pb.h"
#include "metagame/protos/account/create_account_args.pb.h"
#include "metagame/protos/account/create_account_response.pb.h"
#include "metagame/protos/routes.h"

namespace Brakken::Authentication {

using namespace MetagameBase;
using namespace protos::account;
using Engine::Task;

Task<Outcome<Player>> MetagameAuthenticationClient::Authenticate() {
    // Captures a copy of _persistency instead of `this`, so the background work does not reach
    // back into the client.
    const auto reading = Engine::RunInBackground([persistency = _persistency] { return persistency->Read<Player>(); });
    Outcome<Player> outcome;
    try {
        outcome.response = co_await reading;
    } catch (const Engine::Json::Error& error) {
        throw UnreadableCredentials(error.what(), true);
    } catch (const std::exception& error) {  // out of descriptors, not ours to read, a failing disk...
        throw UnreadableCredentials(error.what(), false);
    }
    // A read that ends without an exception but yields nothing is reported as damage too.
    if (!outcome.response) throw UnreadableCredentials("The stored credentials file holds no account", true);

    const auto login = Authenticate(*outcome.response);
    outcome.error = co_await login;
    co_return outcome;
}

// Takes the player by value, because a reference parameter of a coroutine may dangle once it
// suspends; the copy lives in the coroutine's frame.
Task<MaybeError> MetagameAuthenticationClient::Authenticate(Player player) {
    AuthenticateArgs args;
    args.set_id(player.Id);
    args.set_securitytoken(player.SecurityToken);
    const auto additional = _hooks.authenticateArgHooks->CallHooks(player);
    args.set_additionalargs(co_await additional);

    const auto request = _client.Request<AccountAuthenticateResponse>(protos::Routes::Authenticate, args);
    const auto reply = co_await request;
    if (reply.error) co_return reply.error;

    const auto hooks = _hooks.authenticateHooks->CallHooks(reply.response->time(), reply.response->additionalpayload());
    co_await hooks;
    co_return std::nullopt;
}

Task<Outcome<Player>> MetagameAuthenticationClient::Create() {
    CreateAccountArgs args;
    args.set_additionalargs(co_await _hooks.createArgHooks->CallHooks());

    const auto request = _client.Request<AccountCreateResponse>(protos::Routes::CreateAccount, args);
    const auto reply = co_await request;
    // Nothing has been written at this point, so a refused creation leaves the earlier credentials
    // in place.
    if (reply.error) co_return Outcome<Player>{std::nullopt, reply.error};

    // Stored first: the account exists now, whatever becomes of the hooks.
    const Player player{reply.response->id(), reply.response->securitytoken()};
    const auto writing = Engine::RunInBackground([persistency = _persistency, player] { persistency->Write(player); });
    // Awaited before the hooks are called, so a failed write ends the task and the create hooks do
    // not run.
    co_await writing;

    const auto hooks = _hooks.createHooks->CallHooks(reply.response->time(), reply.response->additionalpayload());
    co_await hooks;
    co_return Outcome<Player>{player, std::nullopt};
}

}  // namespace Brakken::Authentication

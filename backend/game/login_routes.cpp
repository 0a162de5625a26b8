/*
 * Lets a client in and hands it the state it starts from. Creating an account and authenticating
 * are open to anyone; both describe the player in the reply and tie the session to the account as
 * their last step. Fetching the configuration needs that tie, because it compares the id in the
 * arguments with the session's own. The handlers keep references to the services, which therefore
 * have to outlive the router.
 */
#include "backend/game/player_messages.h"
#include "backend/game/routes.h"
#include "metagame/protos/account/authenticate_args.pb.h"
#include "metagame/protos/account/authenticate_response.pb.h"
#include "metagame/protos/account/create_account_args.pb.h"
#include "metagame/protos/account/create_account_response.pb.h"
#include "metagame/protos/configuration/get_configs_args.pb.h"
#include "metagame/protos/configuration/get_configs_response.pb.h"
#include "metagame/protos/routes.h"

namespace Backend {
namespace {

// A template because the two account replies are unrelated message types that share these setters.
// The time goes out in whole seconds: 1999 ms becomes 1.
template <class Reply>
void Describe(const Player& player, Reply& reply) {
    reply.set_code("AV-200");
    reply.set_additionalpayload(HookPayload(player));
    reply.set_time(player.Now() / 1000);
}

}  // namespace

void AddLoginRoutes(Router& router, Sessions& sessions, Accounts& accounts, const Configuration& configuration) {
    using namespace protos::account;
    using namespace protos::v1;
    namespace Routes = protos::Routes;

    router.On<CreateAccountArgs>(Routes::CreateAccount, Access::Anyone, [&](Session& session, const auto&) {
        AccountCreateResponse reply;
        // The `Player` is at hand only inside the callback, so the state is described there, after
        // enlisting; the id and token are known once `Create` returns.
        const Accounts::Credentials credentials = accounts.Create([&](Player& player) {
            player.Enlist(session.handshake.options["region"]);
            Describe(player, reply);
        });
        reply.set_id(credentials.id);
        reply.set_securitytoken(credentials.token);
        sessions.LogIn(session, credentials.id);
        return reply;
    });

    router.On<AuthenticateArgs>(Routes::Authenticate, Access::Anyone, [&](Session& session, const auto& args) {
        // Nothing is returned to check, so wrong credentials can stop the route only by throwing.
        // This has to stay ahead of the read and the login.
        accounts.Verify({args.id(), args.securitytoken()});
        AccountAuthenticateResponse reply;
        accounts.Read(args.id(), [&](const Player& player) { Describe(player, reply); });
        sessions.LogIn(session, args.id());
        return reply;
    });

    router.On<GetConfigsArgs>(Routes::GetConfigs, Access::LoggedIn, [&](Session& session, const auto& args) {
        Require(args.id() == session.playerId, Codes::Forbidden, "That is another player's id");
        accounts.Verify({args.id(), args.security_token()});

        GetConfigsResponse reply;
        // Only a listed copy with this name and another hash is stale. A client that lists no such
        // copy gets an empty reply, not the configuration.
        const auto isStale = [&](const ConfigSpec& copy) {
            return copy.name() == Configuration::Name && copy.hash() != configuration.hash;
        };
        if (std::ranges::any_of(args.configs(), isStale)) {
            Config& config = *reply.add_updated_configs();
            config.set_name(Configuration::Name);
            config.set_data(configuration.text);
        }
        return reply;
    });
}

}  // namespace Backend

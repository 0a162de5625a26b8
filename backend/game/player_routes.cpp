/*
 * Binds each player request to one call on `Player`. `PlayerRoutes::On` wraps such a call in a
 * handler that opens the session's account with `Accounts::Update`, runs the change and returns
 * its reply, so the functions below it only name a route, an argument type and a change. An
 * argument type that is a protobuf message also makes the reply travel in the connection's format;
 * `JsonArgs` and `NoArgs` make it plain JSON. Routes that hand out gains freely are registered
 * with a stricter access level.
 */
#include "backend/game/player_messages.h"
#include "backend/game/routes.h"
#include "metagame/protos/requests/base.pb.h"
#include "metagame/protos/requests/claim_aircraft_upgrade.pb.h"
#include "metagame/protos/requests/fake_iap.pb.h"
#include "metagame/protos/requests/purchase_aircraft.pb.h"
#include "metagame/protos/requests/purchase_aircraft_upgrade.pb.h"
#include "metagame/protos/requests/select_aircraft.pb.h"
#include "metagame/protos/requests/update_onboarding.pb.h"
#include "metagame/protos/routes.h"

namespace Backend {
namespace {

using namespace protos;

/// The members of the JSON bodies, each of which has one. The defaults are values that the rules refuse.
struct JsonArgs {
    std::string name;
    std::string countryCode;
    std::string productId;
    int64_t xp = -1;
    int64_t hardCurrency = -1;
    int64_t softCurrency = -1;

    JSON_FIELDS(name, countryCode, productId, xp, hardCurrency, softCurrency)
};

// Buying, skipping, claiming and applying upgrades all answer with this one message. It carries
// every level of the aircraft, not just the one that changed, so the client can replace what it
// holds.
ClaimAircraftUpgradeResponse LevelsOf(const OwnedAircraft& aircraft) {
    ClaimAircraftUpgradeResponse reply;
    reply.mutable_upgrades()->insert(aircraft.levels.begin(), aircraft.levels.end());
    return reply;
}

/// Adds routes that each run as one transaction on the session's own account.
class PlayerRoutes {
public:
    // The access level applies to every route added through this object, so a group with another
    // level needs an object of its own.
    PlayerRoutes(Router& router, Accounts& accounts, Access access)
        : _router(router), _accounts(accounts), _access(access) {}

    /// `change` takes the `Player` and the `Args`, and returns the reply, or nothing for a bare acknowledgement.
    template <class Args, class Change>
    void On(const std::string& route, Change change) const {
        using Result = std::invoke_result_t<Change, Player&, const Args&>;
        // Captures the accounts and the change but not `this`: the `PlayerRoutes` object is a
        // local or a temporary that is gone before the first request arrives.
        _router.On<Args>(route, _access, [&accounts = _accounts, change](Session& session, const Args& args) {
            // Declared outside the callback so that it survives the transaction. A change that
            // returns nothing leaves it a default `Response`; one that returns a message sets the
            // type.
            std::conditional_t<std::is_void_v<Result>, Response, Result> reply;
            // The account is always the session's own, never an id from the arguments. An
            // exception from the change leaves through `Update`, and the router turns it into an
            // error frame.
            accounts.Update(session.playerId, [&](Player& player) {
                if constexpr (std::is_void_v<Result>) {
                    change(player, args);
                } else {
                    reply = change(player, args);
                }
            });
            return reply;
        });
    }

private:
    Router& _router;
    Accounts& _accounts;
    Access _access;
};

void AddProfileRoutes(const PlayerRoutes& routes) {
    routes.On<JsonArgs>(Routes::ChangeName, [](Player& player, auto& args) { player.ChangeName(args.name); });
    routes.On<JsonArgs>(Routes::PurchaseNameChange,
                        [](Player& player, auto& args) { player.PurchaseNameChange(args.name); });
    routes.On<JsonArgs>(Routes::ChangeFlag, [](Player& player, auto& args) { player.ChangeFlag(args.countryCode); });
    routes.On<UpdateOnboardingArgs>(Routes::UpdateOnboarding, [](Player& player, auto& args) {
        // A protobuf map has no fixed order, so one step must not depend on another in the same
        // request. All of them share one transaction, and an empty map completes none.
        for (const auto& [step, value] : args.onboarding()) player.CompleteOnboardingStep(step, value);
    });
}

void AddHangarRoutes(const PlayerRoutes& routes) {
    routes.On<SelectAircraftArgs>(Routes::SelectAircraft,
                                  [](Player& player, auto& args) { player.SelectAircraft(args.aircraftid()); });
    // The purchase runs before `ToMessage` reads the player, so the reply's selected flag reflects
    // the state after it.
    routes.On<PurchaseAircraftArgs>(Routes::PurchaseAircraft, [](Player& player, auto& args) {
        PurchaseAircraftResponse reply;
        *reply.mutable_newaircraft() = ToMessage(player.PurchaseAircraft(args.aircraftid()), player);
        return reply;
    });
    routes.On<PurchaseAircraftUpgradeArgs>(Routes::PurchaseAircraftUpgrade, [](Player& player, auto& args) {
        return LevelsOf(player.PurchaseUpgrade(args.upgradeid()));
    });
    // Takes the same arguments as the purchase: the upgrade's id says which delivery to skip.
    routes.On<PurchaseAircraftUpgradeArgs>(
        Routes::PurchaseAircraftUpgradeSkipDeliveryTime,
        [](Player& player, auto& args) { return LevelsOf(player.SkipDelivery(args.upgradeid())); });
    routes.On<ClaimAircraftUpgradeArgs>(Routes::ClaimAircraftUpgrade, [](Player& player, auto& args) {
        return LevelsOf(player.ClaimUpgrade(args.upgradeid()));
    });
    routes.On<JsonArgs>(Routes::DirectPurchase,
                        [](Player& player, auto& args) { player.PurchaseProduct(args.productId); });
    // `Response` stands in as the argument type here because it is a protobuf message. With
    // `NoArgs` the acknowledgement would go out as plain JSON, whatever the connection's format.
    routes.On<Response>(Routes::BuyRefill, [](Player& player, auto&) { player.BuyRefill(); });
}

void AddMatchRoutes(const PlayerRoutes& routes, bool trustsAnyGain) {
    // The product is fixed here and the body is never read, so a client cannot buy something else
    // through this route.
    routes.On<NoArgs>(Routes::InstantRespawn, [](Player& player, auto&) { player.PurchaseProduct("instant.respawn"); });
    routes.On<MatchResult>(Routes::EndMatch, [trustsAnyGain](Player& player, auto& result) {
        // The check has to come before `EndMatch`, which applies the result. It is skipped only
        // where development routes are on, since a player there can set the same values directly.
        if (!trustsAnyGain) player.RequirePlausible(result);
        player.EndMatch(result);
    });
}

void AddDevelopmentRoutes(const PlayerRoutes& routes) {
    routes.On<JsonArgs>(Routes::ChangeXP, [](Player& player, auto& args) { player.SetXp(args.xp); });
    routes.On<JsonArgs>(Routes::ChangeHardCurrency,
                        [](Player& player, auto& args) { player.SetHardCurrency(args.hardCurrency); });
    routes.On<JsonArgs>(Routes::ChangeSoftCurrency,
                        [](Player& player, auto& args) { player.SetSoftCurrency(args.softCurrency); });
    routes.On<FakeIapArgs>(Routes::FakeIap, [](Player& player, auto& args) { player.GrantIap(args.productid()); });
    routes.On<NoArgs>(Routes::UnlockAllAircrafts, [](Player& player, auto&) { player.UnlockAllAircraft(); });
    routes.On<NoArgs>(Routes::ApplyAllUpgrades,
                      [](Player& player, auto&) { return LevelsOf(player.ApplyAllUpgrades()); });
}

}  // namespace

// Each function adds its routes once, at startup.
void AddPlayerRoutes(Router& router, Accounts& accounts, const Options& options) {
    const PlayerRoutes routes(router, accounts, Access::LoggedIn);
    AddProfileRoutes(routes);
    AddHangarRoutes(routes);
    // The option is copied into the match handler now, while the router looks it up again on each
    // request for a development route.
    AddMatchRoutes(routes, options.developmentRoutes);
    AddDevelopmentRoutes({router, accounts, Access::Development});
}

}  // namespace Backend

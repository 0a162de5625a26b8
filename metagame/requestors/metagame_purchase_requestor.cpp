/*
 * Handles the player's purchases. Most methods look the item up or check it, change the cached
 * balance and then send the request, so the balance moves before the server replies. Buying an
 * aircraft also waits for the reply to learn what to add, and allows one open order per aircraft.
 * A direct purchase only sends the product id and changes no cache here.
 */
#include "metagame/requestors/metagame_purchase_requestor.h"

#include "app/data/definitions/aircraft_data.h"
#include "engine/core/json_library.h"
#include "metagame/protos/requests/base.pb.h"
#include "metagame/protos/requests/claim_aircraft_upgrade.pb.h"
#include "metagame/protos/requests/fake_iap.pb.h"
#include "metagame/protos/requests/purchase_aircraft.pb.h"
#include "metagame/protos/requests/purchase_aircraft_upgrade.pb.h"
#include "metagame/protos/routes.h"
#include "metagame/velora/serializers.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors {
namespace {

// Can charge both currencies, and skips one whose price is zero: Soft 300 and Hard 0 makes a
// single call with -300. It does not look at the balance.
void Pay(MetagamePlayerCache& player, const PurchaseInfo& price) {
    if (price.Soft != 0) player.AddSoftCurrency(-price.Soft);
    if (price.Hard != 0) player.AddHardCurrency(-price.Hard);
}

}  // namespace

namespace Routes = protos::Routes;

void MetagamePurchaseRequestor::DirectPurchase(const std::string& productId, Action success, FailureCallback failure) {
    Send<Json::Value>(Routes::DirectPurchase, Json::Value{{"productId", productId}}, std::move(success),
                      std::move(failure));
}

void MetagamePurchaseRequestor::PurchaseAircraft(const std::string& aircraftId, Action success,
                                                 FailureCallback failure) {
    const Aircraft* const definition = _configCollection.Aircrafts().GetAircraftById(aircraftId);
    // `insert` reports false when the id is already on order, so a second request before the reply
    // returns here and is not charged again. The definition is tested first, so an unknown id
    // never enters the set.
    if (!definition || !_aircraftOnOrder.insert(aircraftId).second) return;
    protos::PurchaseAircraftArgs args;
    args.set_aircraftid(aircraftId);
    Pay(_playerCache, definition->PurchaseInfo);

    // Shared by both outcomes. If the id stayed in the set, this aircraft could not be ordered
    // again. The id is copied because the reply may come after the caller's string is gone.
    const auto closeOrder = [this, aircraftId] { _aircraftOnOrder.erase(aircraftId); };
    const auto own = [this, closeOrder, success = std::move(success)](const protos::PurchaseAircraftResponse& reply) {
        closeOrder();
        // The aircraft comes from the server's reply, not from the configuration, and is added
        // before `success` so that the callback finds it in the cache.
        _aircraftCache.AddOwnedAircraft(reply.newaircraft());
        if (success) success();
    };
    Request<protos::PurchaseAircraftResponse>(Routes::PurchaseAircraft, args, own,
                                              Undoing(closeOrder, std::move(failure)));
}

void MetagamePurchaseRequestor::FakeIap(const std::string& productId, Action success, FailureCallback failure) {
    const std::vector<Item>* const items = _configCollection.Purchasables().GetIapById(productId);
    // An unknown product ends the call without a request or a callback.
    if (!items) return;
    protos::FakeIapArgs args;
    args.set_productid(productId);
    _playerCache.AddCurrencyItems(*items);
    Send<protos::Response>(Routes::FakeIap, args, std::move(success), std::move(failure));
}

void MetagamePurchaseRequestor::PurchaseNameChange(const std::string& name, int64_t cost, Action success,
                                                   FailureCallback failure) {
    const Json::Value body{{"name", name}};
    // Gives the cost back as an amount instead of restoring the old balance, so that earnings in
    // between survive: 100 less 30 is 70, a gain of 20 makes 90, and the undo gives 120. The name
    // and count must be captured before the update below.
    const auto undo = [this, cost, oldName = _playerCache.Name(), oldChanges = _playerCache.NameChanges()] {
        _playerCache.SetName(oldName);
        _playerCache.SetNameChanges(oldChanges);
        _playerCache.AddHardCurrency(cost);
    };
    _playerCache.UpdatePlayerName(name);
    _playerCache.AddHardCurrency(-cost);
    Send<Json::Value>(Routes::PurchaseNameChange, body, std::move(success), Undoing(undo, std::move(failure)));
}

void MetagamePurchaseRequestor::PurchaseAircraftUpgrade(const std::string& upgradeId, Action success,
                                                        FailureCallback failure) {
    const auto info = AircraftUpgradeInfo::BuildAircraftUpgradeInfoFromId(upgradeId);
    // An id that cannot be parsed and an upgrade that is not configured both give null, and end
    // the call before anything is paid.
    const AircraftPartUpgrade* const upgrade = info ? _configCollection.Aircrafts().FindUpgrade(*info) : nullptr;
    if (!upgrade) return;
    protos::PurchaseAircraftUpgradeArgs args;
    args.set_upgradeid(upgradeId);
    // Only the balance changes here; the part keeps its level, unlike in the method below.
    Pay(_playerCache, upgrade->PurchaseInfo);
    Send<protos::ClaimAircraftUpgradeResponse>(Routes::PurchaseAircraftUpgrade, args, std::move(success),
                                               std::move(failure));
}

void MetagamePurchaseRequestor::PurchaseAircraftUpgradeSkipDeliveryTime(const std::string& upgradeId, int64_t cost,
                                                                        Action success, FailureCallback failure) {
    protos::PurchaseAircraftUpgradeArgs args;
    args.set_upgradeid(upgradeId);
    const auto info = AircraftUpgradeInfo::BuildAircraftUpgradeInfoFromId(upgradeId);
    // The raise runs only for an id that could be parsed, and comes before the charge, so a part
    // that the cache does not raise costs nothing.
    if (!info || !_aircraftCache.RaiseAircraftUpgradePart(info->AircraftPart)) return;
    // The caller sets the cost, and it is taken in hard currency only. The configured price is not
    // read here.
    if (cost != 0) _playerCache.AddHardCurrency(-cost);
    Send<protos::ClaimAircraftUpgradeResponse>(Routes::PurchaseAircraftUpgradeSkipDeliveryTime, args,
                                               std::move(success), std::move(failure));
}

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors

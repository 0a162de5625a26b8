/*
 * Sells a refill: compares the price with the player's balance, takes it from the cached currency,
 * refills the cached energy and then sends a request that names no price.
 */
#include "metagame/requestors/metagame_energy_requestor.h"

#include "metagame/protos/requests/base.pb.h"
#include "metagame/protos/routes.h"
#include "metagame/velora/serializers.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors {

namespace Routes = protos::Routes;

void MetagameEnergyRequestor::BuyRefill(Action success, FailureCallback failure) {
    const PurchaseInfo& price = _configCollection.Energy().RefillPurchaseInfo();
    if (!_playerCache.CanPurchase(price)) {
        if (failure) failure(MetagameClientErrors::NotEnoughCurrency, {});
        return;
    }

    // Charges one currency only. Hard 0 and Soft 500 takes 500 soft; Hard 5 and Soft 500 takes 5
    // hard. A price of zero in both reaches the other branch and takes nothing.
    if (price.Hard <= 0 && price.Soft > 0) {
        _playerCache.AddSoftCurrency(-price.Soft);
    } else {
        _playerCache.AddHardCurrency(-price.Hard);
    }
    _energyCache.Refill();
    Send<protos::Response>(Routes::BuyRefill, protos::Response(), std::move(success), std::move(failure));
}

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors

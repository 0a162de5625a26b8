#include "metagame/requestors/metagame_match_requestor.h"

#include "engine/core/json_library.h"
#include "metagame/protos/requests/base.pb.h"
#include "metagame/protos/routes.h"
#include "metagame/velora/serializers.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors {

namespace Routes = protos::Routes;

void MetagameMatchRequestor::InstantRespawn(Action success, FailureCallback failure) {
    Send<protos::Response>(Routes::InstantRespawn, {}, std::move(success), std::move(failure));
}

void MetagameMatchRequestor::EndMatch(bool hasWon, bool rankUp, int32_t xpGain, int32_t hardCurrencyGain,
                                      int32_t softCurrencyGain, Action success, FailureCallback failure) {
    const Json::Value body{{"hasWon", hasWon},
                           {"privateId", _playerCache.PlayerId()},
                           {"xpGain", xpGain},
                           {"hardCurrencyGain", hardCurrencyGain},
                           {"softCurrencyGain", softCurrencyGain}};

    _playerCache.StartTransaction();
    _playerCache.AddXP(xpGain);
    _playerCache.AddHardCurrency(hardCurrencyGain);
    _playerCache.AddSoftCurrency(softCurrencyGain);
    _playerCache.AddBattle(hasWon);
    _playerCache.CommitAndNotify();
    if (rankUp) _energyCache.Refill();
    Send<protos::Response>(Routes::EndMatch, body, std::move(success), std::move(failure));
}

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors

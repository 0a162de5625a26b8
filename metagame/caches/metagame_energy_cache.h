#pragma once

#include "app/data/definitions/energy_data.h"
#include "app/data/remote_config/remote_config_collection.h"
#include "app/data/tick_system.h"
#include "metagame/caches/messages_fwd.h"
#include "metagame/caches/metagame_cache.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache {

/// The fuel tank. While it is not full it gains one charge for each recharge duration that passes in the hangar.
class MetagameEnergyCache final : public MetagameCache<MetagameEnergyCache>, public Core::ITickRunner {
public:
    /// The start time while no free recharge is running.
    static constexpr DateTime NotRecharging = DateTime::min();

    MetagameEnergyCache(const RemoteConfigCollection& configCollection, Core::TickSystem& tickSystem);

    int32_t MaxCharges() const { return _configCollection.Energy().MaxCharges(); }
    int32_t Charges() const { return std::min(MaxCharges(), _charges); }
    void SetCharges(int32_t charges) { _charges = std::min(MaxCharges(), charges); }
    DateTime FreeRechargeStartedAt() const { return _freeRechargeStartedAt; }
    bool HasEnoughEnergyForPvP() const { return Charges() >= _configCollection.Energy().ChargesPerMatch(); }
    /// Zero when no recharge is running, and for ever one hour when the free recharge is switched off.
    TimeSpan FreeRechargeTimeRemaining(DateTime now) const;

    void UpdateCache(const protos::Energy& energy);
    void ConsumePvPEnergy() { Consume(_configCollection.Energy().ChargesPerMatch()); }
    void Consume(int32_t amount);
    void Refill();
    void Recharge(int32_t amount);

    void ExecuteOnTick() override;

private:
    const RemoteConfigCollection& _configCollection;
    int32_t _charges = 0;
    DateTime _freeRechargeStartedAt = NotRecharging;
};

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache

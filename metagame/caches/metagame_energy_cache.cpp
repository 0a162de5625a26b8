/*
 * Tracks the charges and the start of the free recharge, and adds a charge on a tick once the
 * recharge duration has passed. Consuming starts the clock if it stands still, recharging restarts
 * it or stops it at a full tank, and refilling stops it.
 */
#include "metagame/caches/metagame_energy_cache.h"

#include "metagame/caches/server_time.h"
#include "metagame/protos/player/energy.pb.h"
#include "services/clock/app_date_time.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache {

using Orlo::AppDateTime;

MetagameEnergyCache::MetagameEnergyCache(const RemoteConfigCollection& configCollection, Core::TickSystem& tickSystem)
    : _configCollection(configCollection) {
    tickSystem.AddRunner(*this);
}

TimeSpan MetagameEnergyCache::FreeRechargeTimeRemaining(DateTime now) const {
    const TimeSpan duration = _configCollection.Energy().FreeRechargeDuration();
    // With a duration of zero the result never reaches zero, so the tick adds no charge.
    if (duration == TimeSpan::zero()) return std::chrono::hours(1);
    if (_freeRechargeStartedAt == NotRecharging) return TimeSpan::zero();
    // Never negative, since the tick tests for exactly zero. A 10 minute recharge started at 12:00
    // has 4 minutes left at 12:06 and none from 12:10 on.
    return std::max(_freeRechargeStartedAt + duration, now) - now;
}

void MetagameEnergyCache::UpdateCache(const protos::Energy& energy) {
    // Kept above the capacity too: at a login the configuration, which may raise it, arrives after the player's state.
    _charges = static_cast<int32_t>(energy.charges());
    // The server says "no recharge" with the first day of year 1.
    const int64_t startedAt = energy.freerechargestartedatunix();
    _freeRechargeStartedAt = startedAt < -MaxServerSeconds ? NotRecharging : ServerInstant(startedAt);
    NotifyObservers();
}

void MetagameEnergyCache::Consume(int32_t amount) {
    SetCharges(Charges() - amount);
    // A recharge that is already running keeps its start, so the time waited so far still counts.
    if (_freeRechargeStartedAt == NotRecharging) _freeRechargeStartedAt = AppDateTime::UtcNow();
    NotifyObservers();
}

void MetagameEnergyCache::Refill() {
    SetCharges(MaxCharges());
    _freeRechargeStartedAt = NotRecharging;
    NotifyObservers();
}

void MetagameEnergyCache::Recharge(int32_t amount) {
    SetCharges(Charges() + amount);
    _freeRechargeStartedAt = Charges() < MaxCharges() ? AppDateTime::UtcNow() : NotRecharging;
    NotifyObservers();
}

void MetagameEnergyCache::ExecuteOnTick() {
    // The remaining time is also zero when no recharge is running, so the first test is what keeps
    // a full tank from being recharged on every tick.
    if (Charges() < MaxCharges() && FreeRechargeTimeRemaining(AppDateTime::UtcNow()) == TimeSpan::zero()) Recharge(1);
}

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache

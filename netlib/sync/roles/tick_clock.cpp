/*
 * Counts a role's own ticks and keeps an estimate of the other side's count on each connection.
 * Age is the difference between our count and a packet's stamp, turned into milliseconds, plus the
 * ping.
 */
#include "netlib/sync/roles/tick_clock.h"

#include "netlib/sync/sync_manager.h"

namespace SyncKit {
namespace {

constexpr char TimestampKey[] = "Timestamp";

// The sum is made in 64 bits and then cut down, so 2147483647 + 1 becomes -2147483648.
int32_t Wrapped(int64_t value) {
    return static_cast<int32_t>(value);
}

}  // namespace

void TickClock::Advance() {
    _timestamp = Wrapped(int64_t{_timestamp} + 1);
}

// The division rounds down: at 50 ticks a second, 15 gives every third tick. A rate above the tick
// rate gives 0 and is never due.
bool TickClock::IsDue(int32_t timesPerSecond) const {
    const int32_t interval = SyncManager::TicksPerSecond / timesPerSecond;
    return interval > 0 && _timestamp % interval == 0;
}

// If a tick took 20 ms, a ping of 30, a count of 105 and a stamp of 100 would give 30 + 5 * 20 =
// 130.
int32_t TickClock::DelayMs(const Connection& sender, const SyncPacket& packet) const {
    return Wrapped(sender.Peer().Ping() + (int64_t{_timestamp} - packet.timestamp) * SyncManager::MillisPerTick);
}

SyncPacket_Timestamp TickClock::Announcement() const {
    SyncPacket_Timestamp packet;
    packet.remoteTimestamp = _timestamp;
    return packet;
}

void TickClock::AdvanceRemote(Connection& connection) {
    SetRemote(connection, Wrapped(int64_t{Remote(connection)} + 1));
}

void TickClock::SetRemote(Connection& connection, int32_t timestamp) {
    connection.Assign(TimestampKey, timestamp);
}

int32_t TickClock::Remote(const Connection& connection, int32_t millisecondsAgo) {
    return Wrapped(int64_t{connection.Get<int32_t>(TimestampKey)} - millisecondsAgo / SyncManager::MillisPerTick);
}

}  // namespace SyncKit

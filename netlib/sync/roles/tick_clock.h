#pragma once

#include "netlib/sync/protocol/packets.h"
#include "netlib/sync/transport/connection.h"

namespace SyncKit {

/// A role's count of fixed steps, and its estimates of the other side's, which each connection keeps as its
/// "Timestamp". Counters come from the wire, so all sums wrap round instead of overflowing.
class TickClock {
public:
    int32_t Now() const { return _timestamp; }
    void Advance();
    void Restart() { _timestamp = 0; }
    /// True on about that many ticks a second.
    bool IsDue(int32_t timesPerSecond) const;
    /// How old a packet from that connection is.
    int32_t DelayMs(const Connection& sender, const SyncPacket& packet) const;
    /// Tells the other side our count.
    SyncPacket_Timestamp Announcement() const;

    static void AdvanceRemote(Connection& connection);
    static void SetRemote(Connection& connection, int32_t timestamp);
    /// The other side's count, as it was that long ago.
    static int32_t Remote(const Connection& connection, int32_t millisecondsAgo = 0);

private:
    int32_t _timestamp = 0;
};

inline float DelaySeconds(int32_t delayMs) {
    return static_cast<float>(delayMs) * 0.001f;
}

}  // namespace SyncKit

/*
 * Lays out the messages between client and room; the order of the calls is the format, so both
 * ends must share it.
 */
#include "matchnet/models/room_args.h"

namespace Aerovant::Networking::inline Models {

void PingArgs::OnSerialize(Scheme& scheme) {
    scheme.Set(Timestamp);
}

void PongArgs::OnSerialize(Scheme& scheme) {
    scheme.Set(PingTimestamp);
    scheme.Set(Timestamp);
}

void ReadyArgs::OnSerialize(Scheme& scheme) {
    scheme.Set(PlayerIndex);
}

void StartArgs::OnSerialize(Scheme& scheme) {
    const auto setIndex = [&](auto& slot) { scheme.Set(slot.Value); };
    // The lambda handles one index at a time, and the length is capped, as it is for the relayed
    // bytes below.
    scheme.Set(PlayerIndexes, setIndex, Scheme::DefaultMaxLength);
}

void NotifyDisconnectArgs::OnSerialize(Scheme& scheme) {
    scheme.Set(PlayerIndex);
}

void RelayArgs::OnSerialize(Scheme& scheme) {
    scheme.Set(Route);
    scheme.Set(Data, Scheme::DefaultMaxLength);
}

}  // namespace Aerovant::Networking::inline Models

/*
 * Lays out the fields in a fixed order, with both 32-bit enums narrowed to 16 bits.
 */
#include "matchnet/models/damage_source.h"

namespace Aerovant::Networking {

void DamageSource::OnSerialize(Scheme& scheme) {
    scheme.Set(playerId);
    scheme.Set(playerName);
    scheme.SetAs<int16_t>(team);
    scheme.SetAs<int16_t>(weapon);
}

}  // namespace Aerovant::Networking

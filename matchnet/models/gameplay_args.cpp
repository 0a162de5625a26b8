/*
 * Lays out each gameplay message field by field. The order and width of the calls are the format,
 * so a change to either must reach sender and receiver together.
 */
#include "matchnet/models/gameplay_args.h"

namespace Aerovant::Networking::inline Models {

const SerializableBool SerializableBool::True(true);
const SerializableBool SerializableBool::False(false);

void JetCreateArgs::OnSerialize(Scheme& scheme) {
    scheme.Set(Id);
    scheme.Set(PlayerName);
    scheme.Set(MatchJetDataJson);
    scheme.Set(PlayerCountryCode);
    scheme.Set(PlayerXp);
    scheme.Set(SpawnIndex);
    scheme.Set(Score);
    scheme.Set(Rotation);
    scheme.Set(Position);
    // The team takes 32 bits here and in MissileCreateArgs, but 16 inside DamageSource.
    scheme.SetAs<int32_t>(Team);
}

void JetSyncArgs::OnSerialize(Scheme& scheme) {
    scheme.Set(Rotation);
    scheme.Set(Position);
    scheme.Set(PhysicsVelocity);
}

void JetTakeDamageArgs::OnSerialize(Scheme& scheme) {
    scheme.Set(Damage);
    // The source may be absent, so the lambda handles the inner value separately from whether
    // there is one.
    scheme.SetNullable(Source, [&](auto& slot) { scheme.Set(slot.Value); });
}

void MissileCreateArgs::OnSerialize(Scheme& scheme) {
    scheme.Set(Id);
    scheme.Set(TargetId);
    scheme.Set(ShooterId);
    scheme.Set(Rotation);
    scheme.Set(Position);
    scheme.SetAs<int32_t>(Team);
}

void MissileSyncArgs::OnSerialize(Scheme& scheme) {
    scheme.Set(Rotation);
    scheme.Set(Position);
}

void ShipTakeDamageArgs::OnSerialize(Scheme& scheme) {
    scheme.Set(PartIndex);
    scheme.Set(Damage);
    scheme.Set(SourceId);
}

}  // namespace Aerovant::Networking::inline Models

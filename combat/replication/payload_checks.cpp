/*
 * Accepts a payload only if its checked floats are neither NaN nor infinite and its team, where it
 * has one, is an enumerator that is listed here.
 */
#include "combat/replication/payload_checks.h"

namespace Aerovant::Gameplay {
namespace {

// An enumeration can hold a number that matches no enumerator, so the value is compared with each
// accepted one.
bool IsKnown(TeamType team) {
    return team == TeamType::Attacker || team == TeamType::Defender;
}

bool HasFinitePose(const auto& args) {
    return IsFinite(args.Position) && IsFinite(args.Rotation);
}

}  // namespace

bool IsWellFormed(const JetCreateArgs& args) {
    return HasFinitePose(args) && IsKnown(args.Team);
}

bool IsWellFormed(const JetSyncArgs& args) {
    return HasFinitePose(args) && IsFinite(args.PhysicsVelocity);
}

// Damage without a source is accepted, and a team is tested only when there is one.
bool IsWellFormed(const JetTakeDamageArgs& args) {
    return std::isfinite(args.Damage) && (!args.Source || IsKnown(args.Source->team));
}

bool IsWellFormed(const MissileCreateArgs& args) {
    return HasFinitePose(args) && IsKnown(args.Team);
}

bool IsWellFormed(const MissileSyncArgs& args) {
    return HasFinitePose(args);
}

bool IsWellFormed(const ShipTakeDamageArgs& args) {
    return std::isfinite(args.Damage);
}

}  // namespace Aerovant::Gameplay

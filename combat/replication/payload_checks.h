#pragma once

#include "matchnet/models/gameplay_args.h"

namespace Aerovant::Gameplay {

using namespace Networking::Models;
using ISerializable = Networking::Scheme::ISerializable;

// A peer can put anything into a payload. These tell whether its numbers are finite and its enumerations in range.

bool IsWellFormed(const JetCreateArgs& args);
bool IsWellFormed(const JetSyncArgs& args);
bool IsWellFormed(const JetTakeDamageArgs& args);
bool IsWellFormed(const MissileCreateArgs& args);
bool IsWellFormed(const MissileSyncArgs& args);
bool IsWellFormed(const ShipTakeDamageArgs& args);

template <class T>
bool IsWellFormed(const SerializableValue<T>&) {
    return true;
}

}  // namespace Aerovant::Gameplay

#pragma once

#include "engine/core/core.h"
#include "netlib/scheme/scheme.h"

/// The object-replication library: one server holds a copy of every replicated object, and relays state, spawns and
/// remote calls between its clients. `SyncManager` is the way in.
namespace SyncKit {

using Engine::Quat;
using Engine::Ref;
using Engine::Vec2;
using Engine::Vec3;
using SchemeSerialization::Bytes;
using SchemeSerialization::ByteView;
using SchemeSerialization::InvalidDataError;
using SchemeSerialization::Scheme;

inline constexpr uint64_t ServerPeerId = 0;
inline constexpr uint64_t AllBits = ~uint64_t{0};

}  // namespace SyncKit

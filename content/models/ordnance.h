#pragma once

#include "engine/core/core.h"
#include "engine/graphics/particle_system.h"

namespace Aerovant::Content {

enum class MissileKind { Light, Heavy };

/// A missile about 5 long, flying along +z. Returns its smoke trail, on a child that destroys itself once it has been
/// stopped and has faded.
ParticleSystem& BuildMissileModel(Object& root, MissileKind kind);

/// A bullet's streak of light, behind an object that flies along +z.
void BuildTracer(Object& root);

}  // namespace Aerovant::Content

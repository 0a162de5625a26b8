#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/graphics/particle_system.h"

namespace Aerovant::Content {

enum class ExplosionKind { Fiery, Smoky };

/// An explosion's pieces, which wait to be played.
struct ExplosionEffect {
    ParticleSystem& fireball;
    ParticleSystem& sparkTrails;
    ParticleSystem& sparks;
    AudioSource& sound;
};

/// The fireball is about 5 across for each unit of the object's scale, and never less than 30. It is over in 4 s.
ExplosionEffect BuildExplosionEffect(Object& root, ExplosionKind kind);

/// The burning remains of a jet. Returns its pieces of debris, each a child.
std::vector<Object*> BuildWreckModel(Object& root);

/// Sparks where a bullet struck. It plays at once and destroys its object.
void BuildHitSparks(Object& root);
/// The same for a bullet that struck the sea.
void BuildSplash(Object& root);

// Each of these adds a child to a jet.

/// A salvo of flares for every `Play`.
ParticleSystem& AddFlares(Object& jet);
/// Streaks that rush past the chase camera; inactive at first.
ParticleSystem& AddSpeedLines(Object& jet);
/// The smoke of a damaged jet, while the child is active; inactive at first.
ParticleSystem& AddDamageSmoke(Object& jet);

/// Flames about `size` across that burst out under a column of smoke, and burn until they sink below the sea.
void AddFire(Object& parent, float size);

}  // namespace Aerovant::Content

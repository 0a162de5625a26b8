#pragma once

#include "app/data/tuning/explosion_effect_data.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_system.h"

namespace Aerovant::Gameplay::inline GameplayVisuals {

/// A fireball with its sparks and its sound.
class AerialExplosion : public Component {
public:
    /// Plays it, and destroys the object five seconds later even if the game stands still.
    Task<> Explosion();
    /// Plays the particles alone.
    void Warmup();

    Ref<ParticleSystem> ExplodeVideoParticles;
    Ref<ParticleSystem> SparkTrailsParticles;
    Ref<ParticleSystem> SparkParticles;
    Ref<AudioSource> ExplodeAudio;
};

/// Sets off one of the explosions, chosen at random.
void SpawnExplosion(const ExplosionEffectData& data, Vec3 position, float scale = 1);

/// Plays each child's explosion once, so that the first real one finds everything loaded.
class PrewarmParticles : public Component {
public:
    void Start() override;
};

}  // namespace Aerovant::Gameplay::inline GameplayVisuals

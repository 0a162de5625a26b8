/*
 * Plays an explosion's particles and sound and then removes its object; spawning scales a random
 * prefab before starting that sequence, and prewarming runs the particles alone.
 */
#include "combat/effects/aerial_explosion.h"

namespace Aerovant::Gameplay::inline GameplayVisuals {

Task<> AerialExplosion::Explosion() {
    Warmup();
    ExplodeAudio->Play();
    co_await WaitUnscaledSeconds(5);
    Owner().Destroy();
}

void AerialExplosion::Warmup() {
    ExplodeVideoParticles->Play();
    SparkTrailsParticles->Play();
    SparkParticles->Play();
}

void SpawnExplosion(const ExplosionEffectData& data, Vec3 position, float scale) {
    Object& explosion = Instantiate(data.GetRandomExplosionPrefab(), position);
    explosion.SetLocalScale(Vec3(scale));
    // The task is not awaited: the caller goes on at once, and the explosion destroys its own
    // object.
    explosion.Require<AerialExplosion>().Explosion();
}

void PrewarmParticles::Start() {
    for (const Object* child : Owner().Children()) child->Require<AerialExplosion>().Warmup();
}

}  // namespace Aerovant::Gameplay::inline GameplayVisuals

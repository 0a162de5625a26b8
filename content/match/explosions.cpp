/*
 * Turns the effect models into templates for explosions and wrecks, and plays the explosions once
 * in hiding. ExplosionTemplates is the one list of kinds: the explosion assets and the warm-up
 * both take it, so a kind added there reaches both.
 */
#include "content/match/explosions.h"

#include "combat/effects/aerial_explosion.h"
#include "combat/effects/broken_jet_system.h"
#include "content/effects/effects.h"
#include "content/tuning/tuning.h"
#include "engine/physics/rigid_body.h"

namespace Aerovant::Content {
namespace {

void BuildExplosion(ExplosionKind kind, Object& root) {
    root.SetName("Explosion");
    const ExplosionEffect effect = BuildExplosionEffect(root, kind);
    auto& explosion = root.Add<Gameplay::AerialExplosion>();
    explosion.ExplodeVideoParticles = effect.fireball;
    explosion.SparkTrailsParticles = effect.sparkTrails;
    explosion.SparkParticles = effect.sparks;
    explosion.ExplodeAudio = effect.sound;
}

}  // namespace

std::vector<Template> ExplosionTemplates() {
    return {std::bind_front(BuildExplosion, ExplosionKind::Fiery),
            std::bind_front(BuildExplosion, ExplosionKind::Smoky)};
}

void BuildWreck(Object& root, WreckSize size) {
    root.SetName("Wreck");
    // With a rigid body of its own, each piece can tumble away from the others.
    for (Object* piece : BuildWreckModel(root)) piece->Add<Physics::RigidBody>();
    auto& wreck = root.Add<Gameplay::BrokenJetSystem>();
    wreck.IsSmallExplosion = size == WreckSize::Small;
    wreck.explosionEffectData = Tuning().explosionEffectData.Get();
}

void BuildExplosionWarmUp(Object& root) {
    root.SetName("ExplosionWarmUp");
    // The explosions become children of this root, so lowering it by 1000 hides them all at once.
    root.SetLocalPosition({0, -1000, 0});
    for (const Template& explosion : ExplosionTemplates()) root.Instantiate(explosion);
    root.Add<Gameplay::PrewarmParticles>();
}

}  // namespace Aerovant::Content

/*
 * Sets off an explosion where the wreck starts, pushes its rigid-body pieces in random directions,
 * then sinks the wreck at a fixed speed until its time is up.
 */
#include "combat/effects/broken_jet_system.h"

#include "combat/effects/aerial_explosion.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Visuals {
namespace {

// Subtracting 0.5 centres each axis on zero: a random value of 0.75 with a side of 10 gives 2.5.
Vec3 RandomInCube(float side) {
    return Vec3{Random::Value() - 0.5f, Random::Value() - 0.5f, Random::Value() - 0.5f} * side;
}

}  // namespace

void BrokenJetSystem::Start() {
    SpawnExplosion(*explosionEffectData, Owner().Position(), IsSmallExplosion ? 5 : 15);
    Owner().ForEachInChildren<Physics::RigidBody>([this](Physics::RigidBody& piece) {
        piece.Owner().SetActive(!IsSmallExplosion);
        piece.AddForce(RandomInCube(explosionEffectData->ExplosionPiecesForce()));
        piece.AddRelativeTorque(RandomInCube(explosionEffectData->ExplosionPiecesTorque()));
    });
}

void BrokenJetSystem::Update() {
    // Scaled by frame time: a frame of 0.02 s lowers the wreck by 2 units.
    Owner().SetPosition(Owner().Position() + Vec3(Velocity.x, -FallSpeed, Velocity.z) * Time::Delta());
    _explosionTimer += Time::Delta();
    if (_explosionTimer > ExplosionDuration) Owner().Destroy();
}

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Visuals

#pragma once

#include <span>

#include "combat/aircraft/gameplay_aircraft_visuals.h"
#include "combat/aircraft/model_effects.h"
#include "combat/aircraft/model_parts.h"

namespace Aerovant::Aircrafts::inline AircraftTypes {

/// The rig on an aircraft model's root: its ports, its effects, and the moving surfaces of all its levels of detail.
class GameplayAircraftVisualsController : public Component, public IGameplayAircraftVisuals {
public:
    /// Creates the effects. Call it once, with the entity that the model belongs to, if there is one.
    void Setup(Object* owner);
    /// Readies the model to stand on the ground: wheels down, engines cold, and nothing to collide with.
    void Park();

    IGameplayAircraftVisuals& GameplayAircraftVisuals() { return *this; }
    std::span<const LodGroup::Level> JetLods() const { return _jetLodGroup->levels; }

    Object* NextMissilePortTransform(int missileCount) override;
    Object* NextGunSlotTransform(int bulletCount) override;
    Object& GetJetTransform() const override { return *jetTransform; }
    Gameplay::CollisionReference& GetJetCollisionReference() const override { return *jetCollisionReference; }
    void UpdateRudder(float rudderRotation) override;
    void UpdateElevators(float elevatorRotation) override;
    void UpdateWingRotators(float speedIntensity) override;
    void UpdateFlaps(float flapLeftRotation, float flapRightRotation) override;
    void UpdateAfterBurn(float intensity) override;
    void UpdateBreak(bool isBreaking) override;

    Template trailParticlePrefab;
    Template muzzleFlashParticlePrefab;
    Template afterBurnerPrefab;
    Template breakParticlePrefab;
    Ref<Object> jetTransform;
    Ref<Object> jetModelContainer;
    Ref<Object> landingGear;
    Ref<Gameplay::CollisionReference> jetCollisionReference;
    Ref<GameplayAircraftVisualContainer> missilePortsContainer;
    Ref<GameplayAircraftVisualContainer> gunPortsContainer;
    Ref<GameplayAircraftVisualContainer> trailsContainer;
    Ref<GameplayAircraftVisualContainer> afterBurnerContainer;
    Ref<GameplayAircraftVisualContainer> breakParticlesContainer;

private:
    float Easing() const { return Time::Delta() / _jetAnimationData.delay; }

    JetAnimationData _jetAnimationData;
    Ref<LodGroup> _jetLodGroup;
    std::vector<Ref<LodJetParts>> _lodJetParts;
    std::vector<Ref<Object>> _missilePorts;
    std::vector<Ref<Object>> _gunPorts;
    std::vector<Ref<Gameplay::MuzzleFlashVisual>> _muzzleFlashVisuals;
    std::vector<Ref<Gameplay::AfterburnerParticles>> _afterburnerParticles;
    std::vector<Ref<Object>> _breakParticles;
};

}  // namespace Aerovant::Aircrafts::inline AircraftTypes

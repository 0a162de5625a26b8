#pragma once

#include <optional>

#include "combat/entities/systems_controller.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

/// Lets a ship part stand in for an aircraft model. It has no weapons and nothing that moves.
class ConvoyPartVisuals final : public IGameplayAircraftVisuals {
public:
    explicit ConvoyPartVisuals(CollisionReference& collisionReference) : _collisionReference(collisionReference) {}

    Object* NextMissilePortTransform(int) override { return nullptr; }
    Object* NextGunSlotTransform(int) override { return nullptr; }
    Object& GetJetTransform() const override { return _collisionReference->Owner(); }
    CollisionReference& GetJetCollisionReference() const override { return *_collisionReference; }

    void UpdateRudder(float) override {}
    void UpdateElevators(float) override {}
    void UpdateWingRotators(float) override {}
    void UpdateFlaps(float, float) override {}
    void UpdateAfterBurn(float) override {}
    void UpdateBreak(bool) override {}

private:
    Ref<CollisionReference> _collisionReference;
};

/// Runs the systems of a ship part.
class ConvoyPartSystemsController : public SystemsController {
public:
    void Setup(const GameplayJetData& data) override { SetupSystems(_visuals.emplace(*collisionReference), data); }

    Ref<CollisionReference> collisionReference;

private:
    std::optional<ConvoyPartVisuals> _visuals;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

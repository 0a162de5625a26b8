#pragma once

#include "combat/bots/jet_ai_system.h"
#include "combat/damage/jet_health_system.h"
#include "combat/effects/animation_system.h"
#include "combat/flight/move_systems.h"
#include "combat/weapons/machine_gun_system.h"
#include "content/tuning/tuning.h"
#include "tests/support/game/headless_match.h"
#include "tests/support/world_test.h"

namespace Testing {

inline auto IsAt(Vec3 expected, float tolerance = 1e-3f) {
    const auto near = [&](float Vec3::*axis, const char* name) {
        return testing::Field(name, axis, testing::FloatNear(expected.*axis, tolerance));
    };
    return testing::AllOf(near(&Vec3::x, "x"), near(&Vec3::y, "y"), near(&Vec3::z, "z"));
}

/// Changes some values of a tuning asset's record.
void Retune(auto& asset, auto edit) {
    auto record = asset.RemoteConfig();
    edit(record);
    asset.Load(record);
}

/// A hit by that jet's gun.
inline DamageSource By(const Object& jet) {
    DamageSource source;
    source.playerId = jet.Require<IdComponent>().id;
    source.playerName = jet.Require<NameComponent>().playerName;
    source.team = jet.Require<TeamComponent>().TeamType;
    source.weapon = Weapon::Rifle;
    return source;
}

inline HealthComponent& HealthOf(const Object& entity) {
    return entity.Require<HealthComponent>();
}

/// A running practice match in which the player attacks, and every jet hangs still, out of the others' reach. The bots
/// of the odd slots are the enemies.
class CombatTest : public WorldTest {
protected:
    /// Open sky, far from the convoy.
    static inline const Vec3 Arena{0, 1000, 8000};

    CombatTest() {
        Hold(player, Arena);
        for (int slot = 1; slot < 6; ++slot) Hold(match.Bot(slot), {slot * 3000, 1000, -9000});
        Step(3);
    }

    /// Stops the jet flying and firing by itself, with its aircraft at that place.
    static void Hold(Object& jet, Vec3 position, Vec3 forward = Axis::Forward) {
        jet.Require<JetAISystem>().SetEnabled(false);
        jet.Require<BasicMoveSystem>().SetEnabled(false);
        jet.Require<AutoShootSystem>().SetEnabled(false);
        jet.Require<PhysicsComponent>().velocity = Vec3(0);
        jet.SetRotation(LookRotation(forward));
        jet.SetPosition(jet.Position() + position - jet.Require<AnimationSystem>().JetTransform().Position());
    }

    static TargeteableComponent& TargetOf(const Object& entity) { return entity.Require<TargeteableComponent>(); }

    RemoteConfigCollection& tuning = Content::Tuning();
    HeadlessMatch match{HeadlessMatch::Practice(TeamType::Attacker)};
    Object& player = match.Player();
    Object& enemy = match.Bot(1);
    Object& ally = match.Bot(2);
    Object& otherEnemy = match.Bot(3);
};

}  // namespace Testing

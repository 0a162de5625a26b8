#pragma once

#include "app/data/tuning/enemy_behaviour_data.h"
#include "combat/bots/jet_ai_state_component.h"
#include "combat/targeting/target_aim_component.h"
#include "combat/weapons/jet_missile_system.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

/// The bot pilot. It works the stick and throttle as a player would: it tails a random enemy and fires missiles at
/// it, then breaks off towards a point nearby before it picks the next.
class JetAISystem : public JetSystem {
public:
    void SystemSetup() override;
    void SystemUpdate() override;

    const EnemyBehaviourData* enemyBehaviourData = nullptr;

private:
    void EnterState(JetAIStateType state);
    bool IsTailing() const { return _state->CurrentState() == JetAIStateType::Tailing; }
    void ChooseTarget();

    void Fly();
    /// `lowFlight` runs from 0 at a safe height to 1 at sea level.
    void SteerTowards(Vec3 direction, float lowFlight);
    void SetThrottle(float aimDistance);
    void CheckState();
    void TryMissile();

    Ref<JetSteerComponent> _steer;
    Ref<JetBoosterComponent> _booster;
    Ref<PhysicsComponent> _physics;
    Ref<JetAIStateComponent> _state;
    Ref<TargetAimComponent> _aim;
    Ref<JetMissileSystem> _missiles;
    Ref<TeamComponent> _team;
    Ref<TargeteableComponent> _currentTarget;
    Vec3 _idleTarget{0};
    float _timerVariance = 0;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

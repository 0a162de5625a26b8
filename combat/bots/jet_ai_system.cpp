/*
 * Each update steers the bot, then judges its state, then considers a missile; the three steps
 * share _currentTarget and the state component. A tailing bot aims at its target, an idle one at a
 * point fixed on entering that state, and distance and time move it between the two. Flight is
 * controlled through input written to the steer and booster components.
 */
#include "combat/bots/jet_ai_system.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {
namespace {

const Vec3 RallyPoint{0, 0, 100};  // for a bot with nobody left to chase

}  // namespace

void JetAISystem::SystemSetup() {
    const Object& jet = Owner();
    _steer = jet.Require<JetSteerComponent>();
    _booster = jet.Require<JetBoosterComponent>();
    _physics = jet.Require<PhysicsComponent>();
    _state = jet.Require<JetAIStateComponent>();
    _aim = jet.Require<TargetAimComponent>();
    _missiles = jet.Require<JetMissileSystem>();
    _team = jet.Require<TeamComponent>();

    // Subscribed before the first state is set, so a change raised by that call already reaches
    // EnterState.
    _state->CurrentStateChanged.Add(this, &JetAISystem::EnterState);
    _state->SetCurrentState(JetAIStateType::Tailing);
}

void JetAISystem::SystemUpdate() {
    const bool isFlying = !_physics->disablePhysics;
    if (isFlying) Fly();
    if (_currentTarget) CheckState();
    // Asked again after CheckState, which may just have broken off or been left without a target.
    if (isFlying && _currentTarget && IsTailing()) TryMissile();
}

void JetAISystem::EnterState(JetAIStateType state) {
    if (state == JetAIStateType::Tailing) {
        // Drawn once per entry, so the time limit in CheckState stays put while the state lasts.
        _timerVariance = Random::Value() * enemyBehaviourData->MaxTimeTailingVariance();
        return;
    }
    // With y at 0 the withdrawal point lies at the bot's present height.
    const Vec3 direction = Normalized(Vec3{Random::Value() - 0.5f, 0, Random::Value() - 0.5f});
    _idleTarget = Owner().Position() + direction * enemyBehaviourData->WithdrawSafePointDistance();
    _timerVariance = Random::Value() * enemyBehaviourData->MaxTimeIdlingVariance();
}

void JetAISystem::ChooseTarget() {
    std::vector<TargeteableComponent*> candidates;
    for (const TeamComponent* other : ComponentsContainer<TeamComponent>::List()) {
        if (other->TeamType == _team->TeamType) continue;
        auto* const target = other->Owner().Get<TargeteableComponent>();
        if (target && target->CanBeAttacked()) candidates.push_back(target);
    }
    // With no candidates the target is cleared, and Fly searches again the next time it runs.
    _currentTarget = candidates.empty() ? nullptr : candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

void JetAISystem::Fly() {
    if (!_currentTarget) ChooseTarget();

    const Vec3 position = Owner().Position();
    const float heightLimit = enemyBehaviourData->DangerousHeightLimit();
    // With a limit of 200, a height of 50 gives 1 - 0.25 = 0.75.
    const float lowFlight = position.y < heightLimit ? 1 - position.y / heightLimit : 0;
    Vec3 aimPoint = !IsTailing() ? _idleTarget : _currentTarget ? _currentTarget->AimPoint() : RallyPoint;
    // Low flight lifts the aim point: at a limit of 200 and lowFlight 0.75, an aim height of 100
    // becomes 100 + 1900 * 0.75 = 1525.
    aimPoint.y = Lerp(aimPoint.y, heightLimit * 10, lowFlight);

    SteerTowards(Normalized(aimPoint - position), lowFlight);
    SetThrottle(Distance(aimPoint, position));
}

void JetAISystem::SteerTowards(Vec3 direction, float lowFlight) {
    const Vec3 forward = Owner().Forward();
    // Into the jet's own frame: the shortest turn onto the forward axis would flip the stick on headings near -z.
    const Vec3 offNose = Inverse(Owner().Rotation()) * ProjectOnPlane(direction, forward);
    Vec2 stick(ClampLength(Vec3(offNose.x, offNose.y, 0) * enemyBehaviourData->MovementPreciseness(), 1));
    // The sideways offset shrinks again as the heading nears dead astern, so its length is
    // replaced by a fixed 2 to keep the turn hard.
    if (Dot(direction, forward) < 0) {
        stick = Normalized(stick) * 2.f;
        // Close to the ground the turn must go towards the jet's own up side: (1.6, -1.2) becomes
        // (1.6, 2.4).
        if (lowFlight > enemyBehaviourData->MinimumFallThreshold()) stick.y = 2 * std::abs(stick.y);
    }
    _steer->input = stick;
}

void JetAISystem::SetThrottle(float aimDistance) {
    const EnemyBehaviourData& data = *enemyBehaviourData;
    float throttle = data.DefaultThrottle();
    if (aimDistance > data.SafeDistance().Max) {
        throttle = data.MaximumThrottle();
    } else if (aimDistance < data.SafeDistance().Min) {
        throttle = data.MinimumThrottle();
    } else {
        _state->SetCurrentState(JetAIStateType::Idle);
    }
    // Closes a fixed share of the gap per update: from 0 towards 1 at 0.1, it reads 0.1, then
    // 0.19.
    _booster->input = Lerp(_booster->input, throttle, data.ThrottleAcceleration());
}

void JetAISystem::CheckState() {
    const EnemyBehaviourData& data = *enemyBehaviourData;
    const Vec3 goal = IsTailing() ? _currentTarget->AimPoint() : _idleTarget;
    const float timeLimit = (IsTailing() ? data.MaxTimeTailing() : data.MaxTimeIdling()) + _timerVariance;
    const bool isOverdue = _state->StateTimer > timeLimit;

    if (Distance(goal, Owner().Position()) < data.WithdrawOnDistance() || (isOverdue && IsTailing())) {
        _state->SetCurrentState(JetAIStateType::Idle);
    } else if (isOverdue) {
        ChooseTarget();
        _state->SetCurrentState(JetAIStateType::Tailing);
    }
}

void JetAISystem::TryMissile() {
    // Both readings belong to the target, so the cooldown is not counted per bot.
    const bool isTargetDue = _currentTarget->TargetedMissiles().empty() &&
                             _currentTarget->TimeSinceLastMissile() >= enemyBehaviourData->MissilesOnPlayerCooldown();
    if (!isTargetDue || _aim->TimeAiming() <= enemyBehaviourData->TimeAimingToShoot()) return;
    _missiles->Shoot(_currentTarget.Get());
    // The next missile needs a full aiming time of its own.
    _aim->ResetTimer();
}

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

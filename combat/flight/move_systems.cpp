/*
 * Flies a jet one fixed step at a time by steering its velocity directly. Each step first measures
 * the lift and the forces, then turns and accelerates the velocity, moves the root along it, and
 * last poses the model. The lift, kept in the physics component, links these steps: turning,
 * gravity and pose all scale with it, so UpdateForces has to run first. The two systems differ
 * mainly in how they choose the up vector.
 */
#include "combat/flight/move_systems.h"

#include "app/data/preferences/settings.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {
namespace {

constexpr float Dt = Time::FixedDelta;
constexpr double LevelTolerance = 0.000001;  // degrees

}  // namespace

template <class Data>
void MoveSystem<Data>::SystemSetup() {
    const Object& jet = Owner();
    _physics = jet.Require<PhysicsComponent>();
    _animation = jet.Require<AnimationComponent>();
    _jetSteerComponent = jet.Require<JetSteerComponent>();
    _jetBooster = jet.Require<JetBoosterComponent>();
    _jetTransform = GameplayAircraftVisuals().GetJetTransform();

    // Full thrust and idle drag balance at this speed. UpdateForces divides by it, so it must be
    // set before the first step.
    _physics->maxVelocity = PhysicsComponent::GetStableVelocity(ThrustClamp(), data->DragIdle());
    if (IsNearZero(_physics->velocity)) {
        _physics->thrust = ThrustClamp() * _jetBooster->input;
        _physics->velocity = jet.Forward() * PhysicsComponent::GetStableVelocity(_physics->thrust, data->DragIdle());
    }
}

template <class Data>
Vec3 MoveSystem<Data>::UpdateForces() {
    PhysicsComponent& physics = *_physics;
    const float velocitySupport =
        data->AirSupportVelocityCurve().Evaluate(Length(physics.velocity) / physics.maxVelocity);
    const float heightSupport = data->AirSupportHeightCurve().Evaluate(Owner().Position().y / data->MaxHeight());
    physics.airSupport = velocitySupport * heightSupport;
    physics.thrust = _jetBooster->input * ThrustClamp();
    // Height weakens the thrust here, but `physics.thrust` keeps the full value for the pose and
    // the afterburner. A support of 0.75 leaves a quarter of gravity.
    return Owner().Forward() * (heightSupport * physics.thrust) -
           Axis::Up * (data->GravityForce() * (1 - physics.airSupport));
}

template <class Data>
void MoveSystem<Data>::Steer(Vec3 up, float agility, Vec3 acceleration) {
    Vec2 stick = _jetSteerComponent->input;
    if (_jetSteerComponent->isPlayerSteered && Core::Settings::Get().InvertYAxis) stick.y = -stick.y;

    const float turn = agility * TurnPerStep();
    const Quat pitch = AngleAxis(-turn * data->PitchSensitivity() * stick.y, Owner().Right());
    const Quat yaw = AngleAxis(turn * data->YawSensitivity() * stick.x, up);
    _physics->velocity = pitch * yaw * _physics->velocity;
    _physics->ApplyAcceleration(acceleration, _jetBooster->braking ? data->DragBraking() : data->DragIdle());
}

template <class Data>
void MoveSystem<Data>::Advance(Vec3 up) {
    const Vec3 start = Owner().Position();
    Owner().SetPosition(start + _physics->velocity * Dt);
    Owner().LookAt(start + _physics->velocity, up);
}

template <class Data>
void MoveSystem<Data>::PoseModel(float sway, float bankDegrees) {
    const float support = _physics->airSupport;
    const Vec3 flying(sway, -_jetSteerComponent->input.y, 3 * _physics->thrust / ThrustClamp());
    Object& model = *_jetTransform;
    // Without lift the model settles one unit above the root, unbanked; at full lift and thrust it
    // sits 3 units forward.
    model.SetLocalPosition(Lerp(model.LocalPosition(), Lerp(Axis::Up, flying, support), Dt));
    model.SetLocalRotation(Lerp(model.LocalRotation(), AngleAxis(bankDegrees * support, Axis::Forward), Dt / 0.3f));
}

template <class Data>
void MoveSystem<Data>::Animate(float elevator, float aileron, float brakeFlaps) {
    const float brake = _jetBooster->braking ? 1 : 0;
    AnimationComponent& animation = *_animation;
    animation.elevatorRotation = elevator - 0.2f * brake;
    animation.flapLeftRotation = aileron - brakeFlaps * brake;
    animation.flapRightRotation = -aileron - brakeFlaps * brake;
    animation.rudderRotation = -_jetSteerComponent->input.x;
    animation.afterBurnIntensity = _physics->thrust / ThrustClamp();
    animation.isBraking = _jetBooster->braking;
}

template <class Data>
float MoveSystem<Data>::TurnPerStep() const {
    // With a maneuverability of 50, a support of 0.8 and a step of 0.02 s this gives 0.8 degrees;
    // without lift the jet cannot turn.
    return GameplayJetData().totalAttributes.Maneuverability * _physics->airSupport * Dt;
}

// The template's bodies are in this source file, so each data type needs its instantiation here
// for other files to link.
template class MoveSystem<BasicMoveData>;
template class MoveSystem<AdvancedMoveData>;

void BasicMoveSystem::SystemSetup() {
    MoveSystem::SystemSetup();
    _component = Owner().Require<BasicMoveComponent>();
}

void BasicMoveSystem::SystemFixedUpdate() {
    if (_physics->disablePhysics) return;

    const Vec3 acceleration = UpdateForces();
    const Vec3 up = Level();
    Steer(up, _jetBooster->braking ? data->BrakingAgility() : 1, acceleration);
    Advance(Lerp(Axis::Up, up, data->FreedomCurve().Evaluate(_component->freedom)));

    const Vec2 stick = _jetSteerComponent->input;
    PoseModel(-3 * stick.x, -45 * stick.x);
    // The ailerons follow the bank still to come: with the stick at 1 and the model at -22.5
    // degrees, 0.5 is left.
    const float bankToGo = stick.x + DeltaAngle(ToEuler(_jetTransform->LocalRotation()).z, 0) / -45;
    Animate((stick.y + std::abs(stick.x)) * -0.4f, bankToGo * 0.5f, 0.5f);
}

Vec3 BasicMoveSystem::Level() {
    BasicMoveComponent& state = *_component;
    const Vec3 up = Owner().Up(), forward = Owner().Forward();
    const Vec3 level = ProjectOnPlane(Axis::Up, forward);

    if (state.isReorienting) {
        // The speed builds up by 1 per second, capped by the angle left: 25 degrees allow 0.5.
        // Starting the range at -10 keeps the cap above zero near the goal, so the turn can
        // finish.
        state.reorientSpeed = std::min(InverseLerp(-10, 60, Angle(up, level)), state.reorientSpeed + Dt);
        const Vec3 turned = RotateTowards(up, level, state.reorientSpeed * Dt, 1);
        if (Angle(turned, level) < LevelTolerance) {
            state.freedom = 0;
            state.reorientSpeed = 0;
            state.isReorienting = false;
        }
        return turned;
    }

    // A steep climb or dive frees the roll, so that a loop does not flip the jet over at its top.
    state.freedom = std::max(InverseLerp(0.8f, 1, std::abs(forward.y)), state.freedom);
    // Freedom carries over between steps, so it outlasts the steep part of a loop. Only nearness
    // to upright lowers it: 15 degrees off caps it at 0.5.
    state.freedom = std::min(InverseLerp(0, 30, Angle(up, Axis::Up)), state.freedom);
    // With the stick let go, any roll left starts a levelling turn, which then runs to its end
    // whatever the stick does.
    if (Angle(up, level) > LevelTolerance && !_jetSteerComponent->active) {
        state.freedom = 1;
        state.reorientSpeed = 0;
        state.isReorienting = true;
    }
    return up;
}

void HybridMoveSystem::SystemSetup() {
    MoveSystem::SystemSetup();
    _gyroComponent = Owner().Require<GyroComponent>();
}

void HybridMoveSystem::SystemFixedUpdate() {
    if (_physics->disablePhysics) return;

    const Vec3 acceleration = UpdateForces();
    const float tilt = _gyroComponent->input.z;
    // Needs this step's lift, hence after UpdateForces. The rolled vector goes to Advance
    // unblended, so the jet keeps its roll when the tilt returns to zero.
    const Vec3 up = AngleAxis(-TurnPerStep() * data->RollSensitivity() * tilt, Owner().Forward()) * Owner().Up();
    Steer(up, 1, acceleration);
    Advance(up);

    const Vec2 stick = _jetSteerComponent->input;
    PoseModel(-stick.x, -20 * tilt);
    Animate(stick.y * -0.6f, tilt * 0.3f, 0.7f);
}

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

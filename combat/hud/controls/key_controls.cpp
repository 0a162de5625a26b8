/*
 * Translates held keys into queued touches, so that the on-screen controls handle them like real
 * fingers. Each key control owns one finger, which Hold puts down or moves and Lift takes up; the
 * tilt keys write to the accelerometer instead.
 */
#include "combat/hud/controls/key_controls.h"

namespace Aerovant::Gameplay::inline Hud {
namespace {

constexpr float StickTravelsPerSecond = 4;
constexpr float LeverLengthsPerSecond = 0.9f;
constexpr float FullTilt = 0.6f;  // g
constexpr float TiltPerSecond = 3;

/// Real fingers count up from 0, and the mouse lies just below them.
struct FingerNumbers {
    int last = Input::MouseFinger;
};

float KeyAxis(Key negative, Key positive) {
    const Input& input = Input::Get();
    return input.IsHeld(positive) - input.IsHeld(negative);
}

}  // namespace

void KeyFinger::Created() {
    // Counting down from the mouse's number gives every key finger its own, clear of real fingers.
    _finger = --WorldState<FingerNumbers>().last;
}

void KeyFinger::Hold(Vec2 point) {
    Input::Get().QueueTouch(_finger, IsDown() ? TouchPhase::Moved : TouchPhase::Began, point);
    _position = point;
}

void KeyFinger::Lift() {
    // Does nothing for a finger that is already up, so callers may lift on every idle frame.
    if (IsDown()) Input::Get().QueueTouch(_finger, TouchPhase::Ended, *_position);
    _position.reset();
}

void KeyButton::Update() {
    if (Input::Get().WasPressed(_key)) Hold(GetRectangle().ScreenRect().Center());
    if (!Input::Get().IsHeld(_key)) Lift();
}

void KeyStick::Update() {
    const Vec2 arrows(KeyAxis(Key::Left, Key::Right), KeyAxis(Key::Down, Key::Up));
    const Vec2 letters(KeyAxis(Key::A, Key::D), KeyAxis(Key::S, Key::W));
    const Vec2 direction = Normalized(arrows + letters);
    if (direction == Vec2(0)) return Lift();

    const float step = StickTravelsPerSecond * Time::Delta();
    // The first frame touches the middle, because the stick centres itself where a finger lands.
    // From there, full travel takes a quarter of a second.
    _deflection = IsDown() ? Vec2(MoveTowards(Vec3(_deflection, 0), Vec3(direction, 0), step)) : Vec2(0);
    const Rect area = GetRectangle().ScreenRect();
    Hold(area.Center() + _deflection * area.Size() * 0.5f);
}

void KeyLever::Update() {
    const float direction = KeyAxis(Key::F, Key::R);
    if (direction == 0) return Lift();

    const float step = direction * LeverLengthsPerSecond * GetRectangle().ScreenRect().Size().y * Time::Delta();
    // The first touch lands on the handle without moving it; later ones lead it on from where it
    // is now.
    Hold(_handle->ScreenPosition() + Vec2(0, IsDown() ? step : 0));
}

void KeyTilt::Update() {
    SetTilt(MoveTowards(_tilt, KeyAxis(Key::Q, Key::E) * FullTilt, TiltPerSecond * Time::Delta()));
}

// At rest it leaves the accelerometer to whatever else may feed it.
void KeyTilt::SetTilt(float tilt) {
    // Only a change is written.
    if (std::exchange(_tilt, tilt) != tilt) Input::Get().acceleration.x = tilt;
}

}  // namespace Aerovant::Gameplay::inline Hud

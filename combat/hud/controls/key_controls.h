#pragma once

#include "engine/core/input.h"
#include "engine/ui/ui.h"

// On a desktop, keys act as further fingers on the on-screen controls, and as tilt. The controls cannot tell.
namespace Aerovant::Gameplay::inline Hud {

/// A finger that keys put on the screen.
class KeyFinger : public Ui::Widget {
public:
    void Created() override;
    void Disabled() override { Lift(); }

protected:
    bool IsDown() const { return _position.has_value(); }
    /// Puts the finger down at a screen point, or moves it there.
    void Hold(Vec2 point);
    void Lift();

private:
    int _finger = 0;
    std::optional<Vec2> _position;
};

/// Presses the middle of its object while the key is held.
class KeyButton : public KeyFinger {
public:
    explicit KeyButton(Key key) : _key(key) {}

    void Update() override;

private:
    Key _key;
};

/// The arrows or WASD push the stick from the middle of this object. It takes a moment to reach full travel, so that
/// a tap makes a fine correction.
class KeyStick : public KeyFinger {
public:
    void Update() override;

private:
    Vec2 _deflection;
};

/// R and F take the lever by its handle and slide it along this object.
class KeyLever : public KeyFinger {
public:
    explicit KeyLever(Ui::Rectangle& handle) : _handle(handle) {}

    void Update() override;

private:
    Ref<Ui::Rectangle> _handle;
};

/// Q and E tilt the device.
class KeyTilt : public Component {
public:
    void Update() override;
    void Disabled() override { SetTilt(0); }

private:
    void SetTilt(float tilt);

    float _tilt = 0;
};

/// Shows its group only while no touch screen is in use.
class KeyLabel : public Component {
public:
    void LateUpdate() override { Owner().Require<Ui::Group>().alpha = Input::Get().isTouchScreenInUse ? 0 : 1; }
};

}  // namespace Aerovant::Gameplay::inline Hud

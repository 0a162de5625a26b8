#pragma once

#include <bitset>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// Letters are named after their place on a US keyboard.
enum class Key {
    Left,
    Right,
    Up,
    Down,
    W,
    A,
    S,
    D,
    Q,
    E,
    R,
    F,
    X,
    Space,
    Tab,
    Enter,
    Escape,
    Backspace,
    Delete,
    Home,
    End,
    F1,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are pixels from the window's lower left corner.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;
    float pressure = 1;  ///< 1 for an ordinary touch, and on a screen that cannot tell

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Fingers, keys and tilt. The host queues what happens, and each frame sees one consistent picture of it.
///
/// A finger or key changes at most once per frame, so even the quickest tap is seen both down and up.
class Input {
public:
    static constexpr int MouseFinger = -1;

    static Input& Get();

    std::span<const Touch> Touches() const { return _touches; }
    bool IsHeld(Key key) const { return _held[static_cast<size_t>(key)]; }
    /// Went down in this frame.
    bool WasPressed(Key key) const { return IsHeld(key) && _changed[static_cast<size_t>(key)]; }
    /// Went down or auto-repeated in this frame.
    bool WasTyped(Key key) const { return _typed[static_cast<size_t>(key)]; }
    /// UTF-8.
    const std::string& TypedText() const { return _typedText; }
    /// Notches turned in this frame; positive is away from the user.
    float Wheel() const { return _wheel; }

    void QueueTouch(int finger, TouchPhase phase, Vec2 position, float pressure = 1) {
        _queue.push_back(Touch{finger, phase, position, {}, pressure});
    }
    void QueueKey(Key key, bool isDown) { _queue.push_back(KeyChange{key, isDown}); }
    void QueueText(std::string text) { _queue.push_back(std::move(text)); }
    void QueueWheel(float notches) { _queue.push_back(notches); }

    void BeginFrame();

    Vec2 mousePosition{-1, -1};
    Vec3 acceleration{0, 0, -1};  ///< the accelerometer, in g
    bool isTouchScreenInUse = false;
    bool wantsText = false;  ///< set while a text field has the focus

private:
    struct KeyChange {
        Key key;
        bool isDown;
    };
    using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;

    /// Each returns false when the change has to wait for the next frame.
    bool Apply(const Touch& change);
    bool Apply(KeyChange change);
    bool Apply(const std::string& text);
    bool Apply(float notches);

    std::vector<std::variant<Touch, KeyChange, std::string, float>> _queue;
    std::vector<Touch> _touches;
    KeySet _held;
    KeySet _changed;
    KeySet _typed;
    std::string _typedText;
    float _wheel = 0;
};

}  // namespace Engine

#pragma once

#include <span>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/input.h"
#include "engine/ui/rectangle.h"

namespace Aerovant::Menus {

/// Tracks the fingers, or the mouse, that are on the hangar itself and not on a control.
class TouchDrag : public Component {
public:
    struct Finger {
        Vec2 LastPosition;  ///< pixels
        Vec2 InputDelta;    ///< the latest frame's movement, in inches times `dragFactor`
        int TrackId = 0;
        double StartTime = 0;
        double StartedMovingTime = 0;  ///< 0 until it moves
        Vec2 StartPosition;
        float Pressure = 0;
        TouchPhase Phase = TouchPhase::Began;
        float DeltaTime = 0;
    };

    void Created() override;
    void Update() override;

    bool IsDragging() const { return !_fingers.empty(); }
    /// The mouse button has not started a finger since it went down: it went down on a control, or is up.
    bool FirstClick() const { return _firstClick; }
    float MinimumPressureToFire() const { return _minimumPressureToFire; }
    void SetMinimumPressureToFire(float pressure) { _minimumPressureToFire = pressure; }
    /// In the order they went down.
    std::span<const Finger> Fingers() const { return _fingers; }

    static bool UIClick(Vec2 position);
    static bool InsideRects(std::span<const Ref<Ui::Rectangle>> rects, Vec2 position);
    static bool InsideCorners(const Ui::Rectangle& rect, Vec2 position);

    Event<Vec2> TapHappened;
    Event<> PressureHappened;

    float dragFactor = 0.4f;
    std::vector<Ref<Ui::Rectangle>> ignoreRects;  ///< no touch starts a finger here
    bool multiTouch = false;
    float tapTolerance = 3;  ///< pixels

private:
    void ProcessTouch(const Touch& touch);
    void ProcessMouse(const Touch& mouse);
    Finger& StartFinger(int trackId, Vec2 position);
    void MoveFinger(Finger& finger, Vec2 position, bool isMoving) const;
    void ReadTouch(Finger& finger, const Touch& touch) const;
    void CheckTap(const Finger& finger) const;
    void CheckPressure(const Finger& finger) const;

    std::vector<Finger> _fingers;
    float _dragMod = 1;
    float _minimumPressureToFire = 5;
    bool _firstClick = true;
};

}  // namespace Aerovant::Menus

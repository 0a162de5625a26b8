#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/live_list.h"

namespace Engine {

/// A perspective view from its object's drawn pose, filling the window.
///
/// Screen points are pixels from the lower left corner, with the distance in front of the camera as z.
class Camera : public LiveListed<Camera> {
public:
    enum class Background {
        Sky,    ///< the atmosphere's sky, or `backgroundColor` where there is none
        Color,  ///< `backgroundColor`
        Keep,   ///< what the cameras of lower depth drew
    };

    /// The live cameras that show, in the order in which they draw.
    static void Stack(std::vector<const Camera*>& stack);
    /// The live camera that fills the screen, or null.
    static const Camera* Main();

    /// From the world to a space that looks along -z: the explicit matrix, or else scale(1, 1, -1) times the object's
    /// world-to-local matrix.
    Mat4 ViewMatrix() const;
    void SetViewMatrix(const Mat4& matrix) { _explicitView = matrix; }
    void ResetViewMatrix() { _explicitView.reset(); }
    Mat4 ProjectionMatrix() const;

    /// Pass a drawn position to mark something that moves in fixed steps. A point behind the camera comes out mirrored.
    Vec3 WorldToScreenPoint(Vec3 point) const;

    float fieldOfView = 60;  ///< vertical
    float nearClip = 1;
    float farClip = 30000;
    float depth = 0;             ///< a higher one draws later
    uint32_t cullingMask = ~0u;  ///< one bit for each layer that it sees
    Background background = Background::Sky;
    Color backgroundColor = Color::Hex(0x070D1A);

private:
    std::optional<Mat4> _explicitView;
};

}  // namespace Engine

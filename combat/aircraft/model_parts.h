#pragma once

#include <vector>

#include "engine/core/core.h"

namespace Aerovant::Aircrafts::inline Scripts {

/// A hinged part of a model.
struct RotatablePiece {
    RotatablePiece() = default;
    /// The hinge's present rotation is its rest.
    explicit RotatablePiece(Object& hinge) : enabled(true), piece(hinge), defaultRotation(hinge.LocalRotation()) {}

    /// Moves the fraction `easing` of the way to `degrees` from its rest, about its own `axis`.
    void EaseTowards(float degrees, Vec3 axis, float easing) const;

    bool enabled = false;
    Ref<Object> piece;
    Quat defaultRotation;
};

/// The moving surfaces of one level of detail.
struct LodJetParts : Component {
    RotatablePiece flapLeft;
    RotatablePiece flapRight;
    RotatablePiece elevatorLeft;
    RotatablePiece elevatorRight;
    RotatablePiece wingRotatorLeft;
    RotatablePiece wingRotatorRight;
    std::vector<RotatablePiece> rudders;
};

}  // namespace Aerovant::Aircrafts::inline Scripts

namespace Aerovant::Aircrafts::inline AircraftTypes {

struct JetAnimationData {
    float afterBurnerMin = 10;  ///< start speed of the flame's particles at no intensity
    float afterBurnerMax = 50;
    float elevatorAngle = 30;  ///< degrees at an input of 1, like the three below
    float flapAngle = 60;
    float rudderAngle = 20;
    float wingRotatorMaxAngle = 60;
    float delay = 0.1f;  ///< the time constant of the easing, in seconds
};

/// Carries a model's animation settings.
struct GameplayAircraftEditorVisuals : Component {
    JetAnimationData jetAnimationData;
};

/// Holds one kind of point on a model, such as its gun ports, as its children.
class GameplayAircraftVisualContainer : public Component {
public:
    std::vector<Ref<Object>> GetChildrenTransforms() const;
};

/// Carries a part round with another part's rotation, without being its child.
class AircraftPartTransformBind : public Component {
public:
    void Update() override;
    /// Takes the present position as the one to be carried round.
    void ResetDefaultPosition();

    Ref<Object> bindedTransform;
    Vec3 defaultLocalPosition{0};
    bool isBinded = false;
};

}  // namespace Aerovant::Aircrafts::inline AircraftTypes

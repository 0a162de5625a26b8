#pragma once

#include "combat/entities/jet_components.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components {

/// Marks the object of the match's camera.
struct MainCameraComponent : GameComponent<MainCameraComponent> {};

/// A place to watch the match from, for a player who has no lives left.
struct DeadCameraComponent : GameComponent<DeadCameraComponent> {
    Ref<Object> CameraPosition;
    Ref<Gameplay::TeamComponent> TeamComponent;  ///< without one it serves both teams
};

/// The points from which, and at which, a camera would look to follow this jet.
struct JetCameraComponent : Component {
    Ref<Object> CameraFollow;
    Ref<Object> CameraLookAt;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components

namespace Aerovant::Gameplay::inline GameplayDeadPlayerCamera {

/// Turns its object slowly about the vertical.
class DeadCameraSystem : public Component {
public:
    static constexpr float DegreesPerSecond = 5;

    void Update() override {
        Owner().SetRotation(AngleAxis(DegreesPerSecond * Time::Delta(), Axis::Up) * Owner().Rotation());
    }
};

}  // namespace Aerovant::Gameplay::inline GameplayDeadPlayerCamera

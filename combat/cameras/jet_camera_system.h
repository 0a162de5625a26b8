#pragma once

#include <optional>
#include <vector>

#include "app/data/tuning/jet_camera_data.h"
#include "combat/cameras/camera_components.h"
#include "combat/entities/health_component.h"
#include "combat/flight/flight_components.h"
#include "combat/weapons/machine_gun_system.h"
#include "engine/graphics/camera.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems {

/// Moves the main camera, a child of the player's jet: it chases the jet while there are lives left, and watches the
/// match from one of the team's dead-player cameras after that.
class JetCameraSystem : public JetSystem {
public:
    static constexpr int DeadCameraCount = 3;

    void SystemSetup() override;
    void SystemFixedUpdate() override;

    void UpdatePivotPositions();
    void UpdateMachineGunZoom();
    void UpdateCameraMovement();
    void UpdateDeadCamera();

    /// A bell curve that is 1 at 0 and a half at ±2.
    static float Normal(float x) { return 8 / (x * x + 4) * 0.5f; }

    int DeadCameraId = 0;

    const JetCameraData* jetCameraData = nullptr;
    Ref<Object> jetDisplacement;  ///< its up is the camera's
    Ref<Object> targetCameraPosition;
    Ref<Object> targetCameraLookAt;
    Ref<Object> targetShakePivot;
    Ref<Object> targetShakePosition;  ///< a child of the pivot

private:
    void TurnShakePivot();
    /// Peaks at a tuned rate of speeding up or slowing down, and grows as the lift is lost.
    float UpdateShakeWeight();

    Ref<MachineGunSystem> _machineGunSystem;
    Ref<PhysicsComponent> _physicsComponent;
    Ref<HealthComponent> _healthComponent;
    Ref<TeamComponent> _teamComponent;
    Ref<Camera> _camera;
    std::optional<std::vector<Ref<DeadCameraComponent>>> _deadCameraComponents;
    std::optional<float> _lastVelocity;
    Vec3 _lastCameraLookAt{0};
    float _zoomOutDelay = 0;
    float _initialFov = 0;
    float _shakeTick = 0;
    float _lastAcceleration = 0;
    bool _noMoreCameras = false;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Systems

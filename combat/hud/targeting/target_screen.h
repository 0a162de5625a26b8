#pragma once

#include "app/data/tuning/jet_camera_data.h"
#include "app/data/tuning/ship_data.h"
#include "combat/effects/animation_system.h"
#include "combat/hud/targeting/aim_follow_ui.h"
#include "combat/hud/targeting/aim_outer_follow.h"
#include "combat/targeting/jet_target_system.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"

namespace Aerovant::Gameplay::inline Hud {

/// Draws what the player aims with: the jet's reticle, a reticle over each target in view, arrows to the others and
/// the missile lock. It only reads the state of the targeting systems.
class TargetScreen : public Component {
public:
    void Setup(PlayerJetComponent& playerJetComponent, TargetAimComponent& targetAimComponent,
               JetTargetSystem& jetTargetSystem, AnimationSystem& animationSystem, TeamComponent& teamComponent,
               Camera& mainCamera);
    void LateUpdate() override;

    Color InSightColor;
    Color AllyColor{0.5f, 0.8f, 0.9f, 1};
    Color ChargingColor{1, 0.69f, 0.4f, 1};
    Color ChargedColor{1, 0.349f, 0.4666f, 1};
    const JetCameraData* cameraData = nullptr;
    const ShipData* shipData = nullptr;
    const JetWeaponData* jetWeaponData = nullptr;
    Ref<Ui::Rectangle> jetAimReticleTransform;
    Ref<Ui::Rectangle> jetAimReticleHorizonTransform;
    Ref<Ui::Rectangle> jetInnerReticleTransform;
    Template targetFollowPrefab;
    Template leadIndicatorPrefab;
    Template outerTargetFollowPrefab;
    Ref<Object> targetFollowContainer;
    Ref<Ui::Rectangle> outerTargetsRect;  ///< the arrows point away from its middle
    Ref<Ui::Image> aimCharge;
    Ref<AudioSource> audioSourceBeep1;
    Ref<AudioSource> audioSourceBeep2;

private:
    void UpdateAimReticle() const;
    void UpdateOnScreenTargets();
    void ShowReticle(AimFollowUI& reticle, const TargeteableComponent& target) const;
    void ShowInfo(AimFollowUI& reticle, const TargeteableComponent& target) const;
    void ShowLeadIndicator(Ui::Rectangle& indicator, const TargeteableComponent& target) const;
    void UpdateOffScreenTargets();
    void ShowArrow(AimOuterFollow& arrow, const TargeteableComponent& target) const;
    void UpdateLockReticle() const;

    bool IsMarked(const TargeteableComponent& target) const;
    bool IsAlly(const TargeteableComponent& target) const;
    float DistanceTo(const TargeteableComponent& target) const;
    Color LockColor() const;
    /// Where a point that moves with `carrier` is drawn in this frame.
    Vec3 ScreenPoint(const Object& carrier, Vec3 point) const;
    Vec3 ScreenPoint(const TargeteableComponent& target) const;

    Ref<Object> _playerJet;
    Ref<TargetAimComponent> _targetAimComponent;
    Ref<JetTargetSystem> _jetTargetSystem;
    Ref<AnimationSystem> _animationSystem;
    Ref<TeamComponent> _playerTeamComponent;
    Ref<Camera> _mainCamera;
    std::vector<Ref<AimFollowUI>> _targetFollows;
    std::vector<Ref<Ui::Rectangle>> _leadIndicators;
    std::vector<Ref<AimOuterFollow>> _outerTargetFollows;
};

}  // namespace Aerovant::Gameplay::inline Hud

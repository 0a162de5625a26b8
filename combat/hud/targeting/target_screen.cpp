/*
 * Redraws the aiming display each frame from the targeting systems' state, once Setup has supplied
 * the player's jet. Two passes go through the same pool of targets, one for reticles with lead
 * indicators and one for arrows, and the lock marker with its beeps follows. Widgets are taken
 * from pools by running index and not tied to a target, so a widget may serve another target in
 * the next frame. Whatever is shown on it must therefore be set anew, and the widgets left over
 * are hidden.
 */
#include "combat/hud/targeting/target_screen.h"

#include "combat/convoy/ship_part.h"

namespace Aerovant::Gameplay::inline Hud {
namespace {

constexpr float TargetRadius = 5;  // world units
constexpr float BlockedAlpha = 0.2f;
constexpr double ArrowDepthLimit = 0.7;
constexpr float LastBeepSeconds = 0.4f;

/// The pool grows by one when `index` is just past its end.
template <class T>
T& TakeFromPool(std::vector<Ref<T>>& pool, size_t index, Object& parent, const Template& source) {
    // Callers count the index up from zero without gaps, so it cannot pass the end by more than
    // one place. Entries stay in the pool and are reused in later frames.
    if (index == pool.size()) pool.emplace_back(parent.Instantiate(source).Require<T>());
    return *pool[index];
}

template <class T>
void HideSurplus(const std::vector<Ref<T>>& pool, size_t used) {
    // With five entries and three used, entries 3 and 4 go dark. The used count must not exceed
    // the pool's size, which holds because each counted index came from TakeFromPool.
    for (const Ref<T>& entry : std::span(pool).subspan(used)) entry->Owner().SetActive(false);
}

bool Holds(const TargetList& list, const TargeteableComponent& target) {
    return std::ranges::any_of(list, [&](const auto& entry) { return entry == &target; });
}

void SetPlaying(AudioSource& source, bool shouldPlay) {
    if (!shouldPlay) return source.Stop();
    // This runs every frame, so a sound that is already playing is left to go on.
    if (!source.IsPlaying()) source.Play();
}

}  // namespace

void TargetScreen::Setup(PlayerJetComponent& playerJetComponent, TargetAimComponent& targetAimComponent,
                         JetTargetSystem& jetTargetSystem, AnimationSystem& animationSystem,
                         TeamComponent& teamComponent, Camera& mainCamera) {
    _playerJet = playerJetComponent.Owner();
    _targetAimComponent = targetAimComponent;
    _jetTargetSystem = jetTargetSystem;
    _animationSystem = animationSystem;
    _playerTeamComponent = teamComponent;
    _mainCamera = mainCamera;
}

void TargetScreen::LateUpdate() {
    if (!_playerJet) return;
    UpdateAimReticle();
    UpdateOnScreenTargets();
    UpdateOffScreenTargets();
    UpdateLockReticle();
}

void TargetScreen::UpdateAimReticle() const {
    const Transform model = _animationSystem->JetTransform().DrawnTransform();
    // Projects a point straight ahead of the jet's model. The outer and inner distances give two
    // screen points, which coincide only when the camera sits on the line along the nose.
    const auto ahead = [&](float distance) {
        return Vec2(_mainCamera->WorldToScreenPoint(model.position + model.rotation * Axis::Forward * distance));
    };
    jetAimReticleTransform->SetScreenPosition(ahead(cameraData->OuterReticleDistance()));
    jetAimReticleTransform->SetAngle(ToEuler(_animationSystem->JetTransform().LocalRotation()).z);
    jetAimReticleHorizonTransform->Owner().SetRotation(AngleAxis(-ToEuler(_playerJet->Rotation()).z, Axis::Forward));
    jetInnerReticleTransform->SetScreenPosition(ahead(cameraData->InnerReticleDistance()));
    // A distance of zero or less in the data turns the inner reticle off.
    jetInnerReticleTransform->Owner().SetActive(cameraData->InnerReticleDistance() > 0);
}

void TargetScreen::UpdateOnScreenTargets() {
    size_t used = 0;
    for (const TargeteableComponent* target : TargeteableComponent::TargeteablesPool()) {
        if (!IsMarked(*target) || target->OuterFollowOnly || !target->Owner().Get<TeamComponent>()) continue;
        ShowReticle(TakeFromPool(_targetFollows, used, *targetFollowContainer, targetFollowPrefab), *target);
        // Shares the index with the reticle, so both pools grow together, even when one of the two
        // widgets ends up hidden.
        ShowLeadIndicator(TakeFromPool(_leadIndicators, used, *targetFollowContainer, leadIndicatorPrefab), *target);
        ++used;
    }
    HideSurplus(_targetFollows, used);
    HideSurplus(_leadIndicators, used);
}

void TargetScreen::ShowReticle(AimFollowUI& reticle, const TargeteableComponent& target) const {
    const Vec3 point = ScreenPoint(target);
    reticle.Owner().SetActive(point.z > 0);
    // A point behind the camera still projects to screen coordinates, but mirrored, so a reticle
    // there would mislead.
    if (point.z <= 0) return;
    reticle.GetRectangle().SetScreenPosition(point);

    // The reticle's size comes from projecting both ends of a ten-unit line across the target,
    // parallel to the camera's right. If they lie 120 pixels apart and the canvas scale is 2, the
    // size is 60 before clamping.
    const Vec3 radius = _mainCamera->Owner().Right() * TargetRadius;
    const float pixels = Distance(Vec2(_mainCamera->WorldToScreenPoint(target.AimPoint() + radius)),
                                  Vec2(_mainCamera->WorldToScreenPoint(target.AimPoint() - radius)));
    reticle.SetSize(FloatRange::Clamp(pixels / Ui::Canvas::Scale(), cameraData->EnemyReticleSize()));

    const bool isCurrent = _targetAimComponent->CurrentTarget() == &target;
    // Being the current target outranks being an ally, so the lock colour wins.
    const Color color = isCurrent ? LockColor() : IsAlly(target) ? AllyColor : InSightColor;
    reticle.ReticleImage->color = target.IsPlayerVisionBlocked ? color.WithAlpha(BlockedAlpha) : color;
    ShowInfo(reticle, target);
}

void TargetScreen::ShowInfo(AimFollowUI& reticle, const TargeteableComponent& target) const {
    // The texts and the bar are not refreshed here and may still hold the values of the target
    // that used this widget before.
    if (!target.ShowInfoIndicator) return reticle.SetInfoVisibility(0);
    const FloatRange fade = cameraData->ReticleInfoDistance();
    // Full at the near end of the range and gone at the far end: with 1000 to 3000, a target at
    // 2000 gets 0.5. The length is at least 1, so an empty range cannot divide by zero.
    reticle.SetInfoVisibility(Lerp(1, 0, (DistanceTo(target) - fade.Min) / std::max(fade.RangeLength(), 1.f)));

    // A target that shows its info has to carry a health component.
    const auto& health = target.Owner().Require<HealthComponent>();
    reticle.SetLives(health.Lives);
    reticle.SetHpFill(InverseLerp(0, health.MaxHealth(), health.Health()));
    reticle.SetHpFillColor(!IsAlly(target));

    // A ship's parts lie so close together that their names would pile up.
    reticle.NamePlate->SetActive(!target.Owner().Get<ShipPart>() || _targetAimComponent->CurrentTarget() == &target);
    const auto* const name = target.Owner().Get<NameComponent>();
    const std::string_view side = IsAlly(target) ? "Ally" : "Enemy";
    reticle.EnemyLabel->SetPlainValue(name && !name->playerName.empty() ? name->playerName : side);
    reticle.SetFlag(name ? name->flag : Ui::Sprite());
}

void TargetScreen::ShowLeadIndicator(Ui::Rectangle& indicator, const TargeteableComponent& target) const {
    const bool isShown = target.ShowLeadIndicator && Holds(_jetTargetSystem->MachineGunTargets(), target);
    indicator.Owner().SetActive(isShown);
    if (!isShown) return;
    const Vec3 lead = _jetTargetSystem->GetLeadIndicatorWorldPosition(target);
    indicator.SetScreenPosition(ScreenPoint(*target.TargetTransform, lead));
}

void TargetScreen::UpdateOffScreenTargets() {
    size_t used = 0;
    for (const TargeteableComponent* target : TargeteableComponent::TargeteablesPool()) {
        if (!IsMarked(*target) || target->HideFromOuterFollow) continue;
        // The list of targets in sight decides this, not the reticle pass, so a target in front of
        // the camera can have both a reticle and an arrow.
        if (Holds(_jetTargetSystem->TargeteablesInSight(), *target)) continue;
        // Mixes the pixel offset from the middle with the depth, so a high z means near the middle
        // for its distance. An offset of (300, 400) at depth 500 gives 0.71 and no arrow; at depth
        // 400 it gives 0.62 and an arrow.
        const Vec3 offset = Normalized(ScreenPoint(*target) - Vec3(outerTargetsRect->ScreenPosition(), 0));
        if (offset.z >= ArrowDepthLimit) continue;

        AimOuterFollow& arrow = TakeFromPool(_outerTargetFollows, used++, Owner(), outerTargetFollowPrefab);
        // Behind the camera the projection is mirrored, so the direction is turned round to point
        // to the real side.
        arrow.PointAlong(offset.z < 0 ? -offset : offset);
        ShowArrow(arrow, *target);
    }
    HideSurplus(_outerTargetFollows, used);
}

void TargetScreen::ShowArrow(AimOuterFollow& arrow, const TargeteableComponent& target) const {
    arrow.Owner().SetActive(!target.OuterFollowIsShip || shipData->ShowShipsInScreen());
    arrow.SetShipOuterFollow(target.OuterFollowIsShip && shipData->ShowShipsWithDifferentIcons());
    arrow.SetColor(IsAlly(target) ? OuterFollowColorType::Ally : OuterFollowColorType::Enemy);

    const FloatRange fade = cameraData->OuterFollowDistance();
    const float beyond = DistanceTo(target) - fade.Min;
    // With a range of 2000 to 4000, a target at 3000 gets 0.5. A range of length 1 or less becomes
    // a hard switch: 1 nearer than its start, otherwise 0.
    arrow.SetAlpha(fade.RangeLength() > 1 ? Lerp(1, 0, beyond / fade.RangeLength()) : beyond < 0);
}

void TargetScreen::UpdateLockReticle() const {
    const TargeteableComponent* const target = _targetAimComponent->CurrentTarget();
    const float aiming = _targetAimComponent->TimeAiming(), toLock = jetWeaponData->Missile().TimeToLock;
    const bool isCharging = target && aiming < toLock;
    const bool isAlmostLocked = aiming + LastBeepSeconds >= toLock;
    // Set before the early return, so losing the target also silences both sounds. With a lock
    // time of 2 seconds the first beep runs until 1.6, the second until 2, then neither.
    SetPlaying(*audioSourceBeep1, isCharging && !isAlmostLocked);
    SetPlaying(*audioSourceBeep2, isCharging && isAlmostLocked);

    aimCharge->Owner().SetActive(target);
    if (!target) return;
    Ui::Rectangle& reticle = aimCharge->GetRectangle();
    reticle.SetScreenPosition(
        Lerp(reticle.ScreenPosition(), Vec2(ScreenPoint(*target)), isCharging ? aiming / toLock : 1));
    aimCharge->color = LockColor();
}

bool TargetScreen::IsMarked(const TargeteableComponent& target) const {
    return !target.HideTarget && _playerJet != &target.Owner();
}

// A target without a team counts as no ally, so its arrow takes the enemy colour.
bool TargetScreen::IsAlly(const TargeteableComponent& target) const {
    const auto* const team = target.Owner().Get<TeamComponent>();
    return team && team->TeamType == _playerTeamComponent->TeamType;
}

float TargetScreen::DistanceTo(const TargeteableComponent& target) const {
    return Distance(_animationSystem->JetTransform().Position(), target.AimPoint());
}

Color TargetScreen::LockColor() const {
    return _targetAimComponent->TimeAiming() < jetWeaponData->Missile().TimeToLock ? ChargingColor : ChargedColor;
}

// The point belongs to the carrier's simulated position, while the carrier is drawn elsewhere. A
// carrier at x 100 drawn at 98 moves a point at 150 to 148, which keeps their distance on screen.
Vec3 TargetScreen::ScreenPoint(const Object& carrier, Vec3 point) const {
    return _mainCamera->WorldToScreenPoint(point + carrier.DrawnTransform().position - carrier.Position());
}

Vec3 TargetScreen::ScreenPoint(const TargeteableComponent& target) const {
    return _mainCamera->WorldToScreenPoint(target.TargetTransform->DrawnTransform().position);
}

}  // namespace Aerovant::Gameplay::inline Hud

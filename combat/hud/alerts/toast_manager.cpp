/*
 * Drives two kinds of HUD messages. The alerts are recomputed every frame from the state of the
 * player's jet, with the missile warning taking precedence over stall and lock. The toasts are
 * started by events that Created subscribes to, and share one sequence, which tells whether a
 * toast is still playing.
 */
#include "combat/hud/alerts/toast_manager.h"

#include "combat/convoy/ship.h"
#include "combat/damage/jet_health_system.h"
#include "combat/entities/jet_components.h"
#include "combat/entities/score_component.h"
#include "combat/flight/flight_components.h"
#include "combat/hud/alerts/easing.h"
#include "combat/hud/alerts/missile_threat.h"
#include "combat/targeting/targeteable_component.h"
#include "combat/weapons/jet_missile_system.h"

namespace Aerovant::Gameplay::inline Hud {
namespace {

// Below this, more than 30% of gravity pulls on the jet.
constexpr float StallAirSupport = 0.7f;

void Fade(Ui::Group& alert, float alpha, float fraction) {
    alert.alpha = Approach(alert.alpha, alpha, fraction);
}

}  // namespace

void ToastManager::Created() {
    _playerJet = ComponentsContainer<PlayerJetComponent>::First().Owner();
    _playerJet->Require<ScoreComponent>().OnKillsIncrement.Add(this, &ToastManager::OnKillsIncrement);
    auto& missiles = _playerJet->Require<JetMissileSystem>();
    missiles.OnHit.Add(this, &ToastManager::OnMissileHit);
    missiles.OnMiss.Add(this, &ToastManager::Miss);
    JetHealthSystem::OnJetDestroyed().Add(this, &ToastManager::CheckConvoyDamageToast);
    JetHealthSystem::OnRemoteJetDestroyed().Add(this, &ToastManager::CheckConvoyDamageToast);
}

void ToastManager::Update() {
    UpdateStallAlert();
    UpdateMissileWarning();
    UpdateOverlay();
}

void ToastManager::UpdateStallAlert() {
    const auto& physics = _playerJet->Require<PhysicsComponent>();
    const bool isStalling = !_isWarningOn && !physics.disablePhysics && physics.airSupport < StallAirSupport;
    // A fraction of 1 clears the alert at once when a missile warning takes over. This runs before
    // UpdateMissileWarning, so it sees the previous frame's warning.
    Fade(*stallAlertIndicator, isStalling, _isWarningOn ? 1 : 0.1f);
}

void ToastManager::UpdateMissileWarning() {
    _isWarningOn = IsThreatenedByMissile(*_playerJet);
    Fade(*warningToast, _isWarningOn, 0.1f);
    const bool isBeingLocked = !_isWarningOn && _playerJet->Require<TargeteableComponent>().HasMissileLock();
    Fade(*cautionToast, isBeingLocked, _isWarningOn ? 1 : 0.2f);
}

void ToastManager::UpdateOverlay() {
    _blinkTick += Time::Delta();
    const float blink = _isWarningOn ? WarningBlink(_blinkTick) : 0;
    overlay->color = Approach(overlay->color, _isWarningOn ? warningColor.WithAlpha(blink) : defaultColor, 0.2f);
    // The second fade of this toast in a frame, on top of the steady one: from 0 with a blink of
    // 0.5, it goes to 0.1 and then 0.18.
    Fade(*warningToast, blink, 0.2f);
}

void ToastManager::HitToast(bool isDestroyed) {
    // A kill cuts short the toast that is playing, such as that of the hit before it.
    if (isDestroyed) _hitMissSequence.Complete();
    FadeInToast(isDestroyed ? *destroyedToast : *hitToast);
}

void ToastManager::Miss() {
    // A miss gives way to any toast still playing, so it does not cover the news of a hit.
    if (!_hitMissSequence.IsPlaying()) FadeInToast(*missToast);
}

// The side is looked up here, since the jet has none yet when the HUD is built.
void ToastManager::CheckConvoyDamageToast(Object& destroyed) {
    if (_playerJet->Require<TeamComponent>().TeamType != TeamType::Defender || !destroyed.Get<ShipPart>()) return;
    _hitMissSequence.Complete();
    FadeInToast(*convoyDamageToast);
}

void ToastManager::FadeInToast(Ui::Group& toast) {
    // The fade-out is placed at 1.2 s, so the toast stays full for one second and is gone after
    // 1.4.
    _hitMissSequence = toast.FadeTo(1, 0.2f).Insert(1.2f, toast.FadeTo(0, 0.2f));
}

}  // namespace Aerovant::Gameplay::inline Hud

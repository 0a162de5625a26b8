/*
 * Gathers the parts of the match HUD behind one class, through which the match drives them. The
 * IMatchHud overrides cover the briefing, the clock and the kill feed; the other public methods
 * cover setup, respawns and the result. Requests by the player to leave or to respawn at once go
 * outwards as events, and the view does not carry them out itself.
 */
#pragma once

#include "app/data/preferences/settings.h"
#include "app/framework/view.h"
#include "combat/cameras/jet_camera_system.h"
#include "combat/flight/gyro_system.h"
#include "combat/flight/move_systems.h"
#include "combat/hud/alerts/damage_overlay.h"
#include "combat/hud/alerts/fading_text.h"
#include "combat/hud/alerts/hp_animation.h"
#include "combat/hud/controls/analog_stick_system.h"
#include "combat/hud/controls/flare_button.h"
#include "combat/hud/controls/lever_system.h"
#include "combat/hud/controls/missile_button.h"
#include "combat/hud/feed/death_log_view.h"
#include "combat/hud/match/match_end_view.h"
#include "combat/hud/match/respawn_view.h"
#include "combat/hud/match/ship_progression_ui.h"
#include "combat/hud/match/timer_view.h"
#include "combat/hud/radar/radar_system.h"
#include "combat/hud/score/score_table_controller.h"
#include "combat/hud/targeting/target_screen.h"
#include "combat/match/match_hud.h"

namespace Aerovant::Gameplay::inline Hud {

/// The root of everything that a match shows over the 3-D view.
class GameplayView : public Framework::RegularView, public IMatchHud {
public:
    void Enabled() override;
    void Update() override;

    // Call this before the other methods that need the jet's systems. The view keeps the address
    // of `rankData`, so that object must live until EndMatch has used it.
    void Setup(BasicMoveSystem& basicMoveSystem, HybridMoveSystem& hybridMoveSystem, HealthComponent& healthComponent,
               MissileReloadComponent& missileReloadComponent, JetCameraSystem& cameraSystem, const RankData& rankData,
               const Metagame::Product& instantRespawnPurchase);
    /// Switches the flight model, for this match only.
    void SetControlScheme(Core::ControlScheme value);
    // Shows the objective of `team` and colours the progress display from that side's point of
    // view. ShowBriefing calls it.
    void SetTeam(TeamType team);
    void SetPlayersPerTeam(int count);
    void ShowHud(bool value) { hud->SetActive(value); }
    // The delay is only displayed: when it reaches zero nothing happens until HideRespawn is
    // called.
    void ShowRespawn(float delay, const Culprit& source, bool instantRespawnEnabled);
    void HideRespawn();
    // `prevXp` is the total before the match, without `xpReward`.
    void EndMatch(bool won, int xpReward, int hardReward, int softReward, int64_t prevXp);
    void ReturnToMetagame() { OnReturnToMenu(); }

    void ShowBriefing(TeamType playerTeam, int teamSize) override;
    // Call this after ShowBriefing, which sets the team that `team` is compared with.
    void AddPlayer(const std::string& playerName, const Ui::Sprite& flag, TeamType team) override;
    // Done when the last step has had its second. The briefing stays up until HideBriefing.
    Task<> CountDown() override { return timerView->CountDown(); }
    void HideBriefing() override;
    // Takes the time left, not the time passed, and needs `shipData` to place the convoy on its
    // bar.
    void SetTimer(float seconds) override;
    void AppendLog(const std::optional<Combatant>& cause, const Combatant& target, Weapon weapon) override;

    Event<> OnReturnToMenu;
    // Raised by a click alone; the respawn view stays open until HideRespawn.
    Event<> OnInstantRespawn;

    const ShipData* shipData = nullptr;
    Ref<Ui::Button> controlsButton;
    Ref<Ui::Button> gyroButton;
    Ref<Ui::Button> restartButton;
    Ref<Ui::Button> missileSwapButton;
    // Hidden controls make room for this when the lives run out; its clicks step through the dead
    // cameras.
    Ref<Ui::Button> deadCamInputBlocker;
    Ref<Ui::Text> controlsText;
    Ref<Ui::Text> livesText;
    Ref<Object> hud;       ///< all that is shown in flight
    Ref<Object> controls;  ///< what is of no use without a jet
    Ref<Object> attackerObjective;
    Ref<Object> defenderObjective;
    // Switched together with `controls` by ShowCockpit.
    Ref<Object> targettingView;
    Ref<HPAnimation> hpAnimation;
    Ref<TargetScreen> targetScreen;
    Ref<DamageOverlay> damageOverlay;
    Ref<ScoreTableController> scoreTableController;
    Ref<AnalogStickSystem> analogStickSystem;
    Ref<MissileButton> missileButton;
    Ref<FlareButton> flareButton;
    Ref<FadingText> missileName;
    Ref<LeverSystem> leverSystem;
    Ref<ShipProgressionUi> shipProgressionUi;
    Ref<RespawnView> respawnView;
    Ref<GyroSystem> gyro;
    Ref<TimerView> timerView;
    Ref<DeathLogView> deathLogView;
    Ref<RadarSystem> radarSystem;
    Ref<MatchEndView> endView;
    // Opened when the end view raises OnRankUp, closed by rankUpCloseButton.
    Ref<Object> rankUpView;
    Ref<Ui::Button> rankUpCloseButton;

private:
    void ShowCockpit(bool isFlying);
    void HandleControlsButton();
    void HandleGyroButton() { gyro->Calibrate(); }
    void HandleRestartButton() { ReturnToMetagame(); }
    void HandleInstantRespawn() { OnInstantRespawn(); }
    void HandleRankUp() { rankUpView->SetActive(true); }
    void HandleRankUpClose() { rankUpView->SetActive(false); }
    void HandleMissileSwapButton();
    void OnDeadCamButtonClicked();

    // SetControlScheme keeps exactly one of these two move systems enabled.
    Ref<BasicMoveSystem> _basicMoveSystem;
    Ref<HybridMoveSystem> _hybridMoveSystem;
    Ref<HealthComponent> _healthComponent;
    Ref<MissileReloadComponent> _missileReloadComponent;
    Ref<JetCameraSystem> _cameraSystem;
    // Borrowed from Setup, and null until then.
    const RankData* _rankData = nullptr;
    Core::ControlScheme _controlScheme = Core::ControlScheme::Basic;
    // The count last written to the label. It starts at 0, so the first positive count differs and
    // is shown.
    int _currentLives = 0;
};

}  // namespace Aerovant::Gameplay::inline Hud

/*
 * Routes HUD clicks to handlers, passes match state on to the child views and decides which of
 * them show in each phase. ShowBriefing and HideBriefing bracket the countdown, ShowRespawn and
 * HideRespawn a death, and EndMatch replaces the flight HUD with the results. Setup has to run
 * before the control scheme, missile slot or dead camera is changed and before EndMatch, because
 * these use the references it stores.
 */
#include "combat/hud/gameplay_view.h"

namespace Aerovant::Gameplay::inline Hud {

using Core::ControlScheme;

void GameplayView::Enabled() {
    const auto bind = [this](Event<>& event, void (GameplayView::*handler)()) {
        event.Add(WhileEnabled(), std::bind_front(handler, this));
    };
    bind(controlsButton->OnClick, &GameplayView::HandleControlsButton);
    bind(gyroButton->OnClick, &GameplayView::HandleGyroButton);
    bind(restartButton->OnClick, &GameplayView::HandleRestartButton);
    bind(rankUpCloseButton->OnClick, &GameplayView::HandleRankUpClose);
    bind(missileSwapButton->OnClick, &GameplayView::HandleMissileSwapButton);
    bind(deadCamInputBlocker->OnClick, &GameplayView::OnDeadCamButtonClicked);
    // Continuing from the results and pressing restart both end in OnReturnToMenu.
    bind(endView->OnContinueClick, &GameplayView::HandleRestartButton);
    bind(endView->OnRankUp, &GameplayView::HandleRankUp);
    bind(respawnView->OnInstantRespawnClick, &GameplayView::HandleInstantRespawn);
}

void GameplayView::Update() {
    // Nothing is shown before Setup provides the component, and after that the label is rewritten
    // only when the count changes.
    if (!_healthComponent || _healthComponent->Lives == _currentLives) return;
    _currentLives = _healthComponent->Lives;
    livesText->SetValue(fmt::format("Lives left: {}", _currentLives));
    if (_currentLives > 0) return;
    // With no lives left the blocker takes the clicks, and each one moves on to the next dead
    // camera.
    deadCamInputBlocker->Owner().SetActive(true);
    livesText->Owner().SetActive(false);
    ShowCockpit(false);
}

void GameplayView::Setup(BasicMoveSystem& basicMoveSystem, HybridMoveSystem& hybridMoveSystem,
                         HealthComponent& healthComponent, MissileReloadComponent& missileReloadComponent,
                         JetCameraSystem& cameraSystem, const RankData& rankData,
                         const Metagame::Product& instantRespawnPurchase) {
    _basicMoveSystem = basicMoveSystem;
    _hybridMoveSystem = hybridMoveSystem;
    _healthComponent = healthComponent;
    _missileReloadComponent = missileReloadComponent;
    _cameraSystem = cameraSystem;
    _rankData = &rankData;
    // Swapping makes sense only with a second slot.
    missileSwapButton->Owner().SetActive(missileReloadComponent.slots.size() > 1);
    respawnView->Setup(instantRespawnPurchase);
    // This comes after the move systems are stored, because it enables one and disables the other.
    SetControlScheme(Core::Settings::Get().DefaultControlScheme);
}

void GameplayView::SetControlScheme(ControlScheme value) {
    const bool isHybrid = value == ControlScheme::Hybrid;
    _basicMoveSystem->SetEnabled(!isHybrid);
    _hybridMoveSystem->SetEnabled(isHybrid);
    gyroButton->Owner().SetActive(isHybrid);
    controlsText->SetValue(isHybrid ? "HYBRID" : "BASIC");
    _controlScheme = value;
}

void GameplayView::SetTeam(TeamType team) {
    shipProgressionUi->SetColor(team == TeamType::Attacker);
    attackerObjective->SetActive(team == TeamType::Attacker);
    defenderObjective->SetActive(team == TeamType::Defender);
}

void GameplayView::SetPlayersPerTeam(int count) {
    shipProgressionUi->SetPlayersPerTeam(count);
    scoreTableController->SetPlayersPerTeam(count);
}

void GameplayView::ShowRespawn(float delay, const Culprit& source, bool instantRespawnEnabled) {
    ShowCockpit(false);
    respawnView->SetTimer(delay);
    // Without a culprit the name is empty, which hides the cause line.
    respawnView->SetDeathCause(source ? source->playerName : "");
    respawnView->Show(instantRespawnEnabled);
    scoreTableController->ShowRespawn(source);
}

void GameplayView::HideRespawn() {
    ShowCockpit(true);
    respawnView->Hide();
    scoreTableController->HideRespawn();
}

void GameplayView::EndMatch(bool won, int xpReward, int hardReward, int softReward, int64_t prevXp) {
    ShowHud(false);
    // The match may end during a respawn wait, so that view is closed here as well.
    respawnView->Hide();
    // The end view wants totals: 900 XP before the match and a reward of 150 are passed as 900 and
    // 1050.
    endView->Setup(won, prevXp, prevXp + xpReward, hardReward, softReward, *_rankData);
    endView->Owner().SetActive(true);
    scoreTableController->SetupForMatchEnd();
    scoreTableController->Owner().SetActive(true);
}

void GameplayView::ShowBriefing(TeamType playerTeam, int teamSize) {
    // The timer view needs the player's team before AddPlayer can sort anyone into allies and
    // enemies.
    timerView->SetTeam(playerTeam);
    SetTeam(playerTeam);
    SetPlayersPerTeam(teamSize);
    ShowHud(false);
    timerView->Owner().SetActive(true);
}

void GameplayView::AddPlayer(const std::string& playerName, const Ui::Sprite& flag, TeamType team) {
    timerView->AddPlayer(playerName, flag, team);
}

void GameplayView::HideBriefing() {
    ShowHud(true);
    timerView->Owner().SetActive(false);
}

void GameplayView::SetTimer(float seconds) {
    // Rounding up keeps 0:00 for the moment when time has run out: 64.2 seconds become 65 and show
    // as 1:05.
    const int whole = static_cast<int>(std::ceil(seconds));
    shipProgressionUi->SetTimerText(fmt::format("{}:{:02}", whole / 60, whole % 60));
    // The range runs backwards, from the starting ETA down to 0, so the bar grows as time falls:
    // with 300 at the start, 75 seconds left give 0.75.
    shipProgressionUi->SetShipProgressionBar(InverseLerp(shipData->StartingEta(), 0, seconds));
}

void GameplayView::AppendLog(const std::optional<Combatant>& cause, const Combatant& target, Weapon weapon) {
    deathLogView->AppendLog(cause, target, weapon);
}

void GameplayView::ShowCockpit(bool isFlying) {
    targettingView->SetActive(isFlying);
    controls->SetActive(isFlying);
}

void GameplayView::HandleControlsButton() {
    SetControlScheme(_controlScheme == ControlScheme::Basic ? ControlScheme::Hybrid : ControlScheme::Basic);
    // The gyro is calibrated on a switch in either direction, not just on entering the hybrid
    // scheme.
    if (Core::Settings::Get().AutoCalibrateGyro) {
        gyro->Calibrate();
    } else {
        gyro->CalibrateToDefault();
    }
}

void GameplayView::HandleMissileSwapButton() {
    MissileReloadComponent& missiles = *_missileReloadComponent;
    // The last slot wraps to the first: of three slots, 2 is followed by 0. The button is shown
    // only with more than one slot, so the divisor is not zero.
    missiles.currentSlotIndex = (missiles.currentSlotIndex + 1) % std::ssize(missiles.slots);
    missileName->ShowText(missiles.CurrentSlot().missileData->Name());
}

void GameplayView::OnDeadCamButtonClicked() {
    _cameraSystem->DeadCameraId = (_cameraSystem->DeadCameraId + 1) % JetCameraSystem::DeadCameraCount;
}

}  // namespace Aerovant::Gameplay::inline Hud

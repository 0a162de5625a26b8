#pragma once

#include "app/data/tuning/jet_health_data.h"
#include "combat/convoy/ship.h"
#include "combat/entities/jet_components.h"
#include "combat/hud/match/team_roster.h"

namespace Aerovant::Gameplay::inline Hud {

/// The convoy's way to the harbour, with the time left, the ships afloat, and a roster for either team.
class ShipProgressionUi : public Component {
public:
    /// Keeps a stub of the bar in view at the start.
    static constexpr float HpOffset = 0.05f;

    void Setup(std::span<Ship* const> ships);
    void SetColor(bool isPlayerAttacker);
    void SetShipProgressionBar(float value);
    void SetTimerText(std::string_view text) { counterText->SetValue(text); }
    void SetPlayersPerTeam(int count);

    Color BlueColor;
    Color RedColor;
    const JetHealthData* playerHealthData = nullptr;
    Ref<Ui::Text> counterText;
    Ref<Ui::Rectangle> shipIcon;
    std::vector<Ref<Ui::Image>> shipLives;
    Ref<Ui::Image> startIcon;
    Ref<Ui::Image> endIcon;
    Ref<Ui::Rectangle> hpBackground;
    Ref<Ui::Image> hpFill;
    std::vector<Ref<Ui::Image>> destroyedShipsIndicator;
    Ref<UiTeamContainer> teamAContainer;  ///< the player's
    Ref<UiTeamContainer> teamBContainer;

private:
    void OnDestroyedShip();
    void OnJetDisabled(const std::string& id, TeamType team, bool willRespawn);

    size_t _lastDestroyedShip = 0;
    bool _isPlayerAttacker = false;
};

}  // namespace Aerovant::Gameplay::inline Hud

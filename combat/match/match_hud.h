#pragma once

#include <optional>
#include <string>

#include "combat/entities/jet_components.h"
#include "matchnet/models/weapon.h"

namespace Aerovant::Gameplay::inline GameplayControllers {

/// A pilot, as the kill feed names them.
struct Combatant {
    std::string Name;
    TeamType Team = TeamType::Attacker;
};

/// What a match shows of itself. The match runs the same without a screen behind it.
class IMatchHud {
public:
    /// Tells the widgets the player's side, hides the flight HUD and shows the countdown's panel.
    virtual void ShowBriefing(TeamType playerTeam, int teamSize) = 0;
    /// Adds a tag to the countdown's panel.
    virtual void AddPlayer(const std::string& playerName, const Ui::Sprite& flag, TeamType team) = 0;
    /// Runs on unscaled time.
    virtual Task<> CountDown() = 0;
    /// Shows the flight HUD and hides the countdown's panel.
    virtual void HideBriefing() = 0;

    /// The seconds until the convoy arrives.
    virtual void SetTimer(float seconds) = 0;
    /// A crash has no cause.
    virtual void AppendLog(const std::optional<Combatant>& cause, const Combatant& target, Weapon weapon) = 0;

protected:
    ~IMatchHud() = default;
};

}  // namespace Aerovant::Gameplay::inline GameplayControllers

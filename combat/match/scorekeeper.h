#pragma once

#include <span>

#include "app/data/definitions/score_data.h"
#include "combat/convoy/ship.h"
#include "combat/entities/score_component.h"
#include "combat/match/match_hud.h"

namespace Aerovant::Gameplay::inline GameplayControllers {

/// Credits kills, assists, ship parts and ships to the jets that earned them, and feeds the kill feed. Every device
/// keeps its own account, from its own copies of the jets.
class Scorekeeper : public Tracked {
public:
    explicit Scorekeeper(Ref<IMatchHud> hud) : _hud(std::move(hud)) {}

    /// The jet's name and team must be set.
    void WatchJet(Object& jet);
    void WatchShip(Ship& ship);

private:
    void HandleJetDestroyed(const Object& jet, const Combatant& victim, const Culprit& source);

    Ref<IMatchHud> _hud;
    bool _firstKill = false;
};

/// The active jet with that network id, or null.
Object* GetJetById(std::string_view id);

/// The experience that a pilot has earned. A loser is paid for kills alone.
int FinalScore(const Scores& scores, const ScoreComponent& pilot, TeamType team, TeamType winner,
               std::span<const Ref<Ship>> convoy);

}  // namespace Aerovant::Gameplay::inline GameplayControllers

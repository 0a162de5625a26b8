/*
 * Turns destroyed jets, ship parts and ships into counters on the pilots' `ScoreComponent`, and
 * jets into lines of the kill feed as well. The watched entities raise the events, the culprit's
 * id leads through `GetJetById` to the jet to credit, and a jet that is inactive or gone earns
 * nothing. `FinalScore` turns the counters into experience without changing them.
 */
#include "combat/match/scorekeeper.h"

namespace Aerovant::Gameplay::inline GameplayControllers {
namespace {

ScoreComponent* ScoreOf(std::string_view jetId) {
    const Object* const jet = GetJetById(jetId);
    return jet ? jet->Get<ScoreComponent>() : nullptr;
}

void Credit(ScoreValue ScoreComponent::*counter, const Culprit& source) {
    if (ScoreComponent* const score = source ? ScoreOf(source->playerId) : nullptr) (score->*counter).IncrementValue();
}

}  // namespace

void Scorekeeper::WatchJet(Object& jet) {
    // Name and team are copied now, so later changes to them do not reach the feed.
    const Combatant pilot{jet.Require<NameComponent>().playerName, jet.Require<TeamComponent>().TeamType};
    jet.Require<HealthComponent>().OnDestroy.Add(
        *this, [this, &jet, pilot](const Culprit& source) { HandleJetDestroyed(jet, pilot, source); });
}

void Scorekeeper::WatchShip(Ship& ship) {
    // The counter is bound in advance, which leaves the culprit as the event's own argument.
    ship.OnDestroyedPart.Add(*this, std::bind_front(Credit, &ScoreComponent::Targets));
    ship.OnDestroyedShip.Add(*this, std::bind_front(Credit, &ScoreComponent::Objectives));
}

void Scorekeeper::HandleJetDestroyed(const Object& jet, const Combatant& victim, const Culprit& source) {
    if (auto* const score = jet.Get<ScoreComponent>()) score->ResetStreak();
    if (!source) return _hud->AppendLog({}, victim, Weapon::None);

    _hud->AppendLog(Combatant{source->playerName, source->team}, victim, source->weapon);
    if (ScoreComponent* const killer = ScoreOf(source->playerId)) {
        killer->Kills.IncrementValue();
        // `exchange` yields false just once, for the first kill whose killer is found. A kill
        // without one leaves the mark to the next.
        if (!std::exchange(_firstKill, true)) killer->FirstKill = true;
    }

    const std::string assistant = jet.Require<HealthComponent>().GetAssistant().value_or("");
    // The killer gets no assist for their own kill.
    if (assistant.empty() || assistant == source->playerId) return;
    if (ScoreComponent* const score = ScoreOf(assistant)) ++score->Assists;
}

Object* GetJetById(std::string_view id) {
    for (const IdComponent* component : ComponentsContainer<IdComponent>::List()) {
        if (component->id == id && component->Owner().IsActiveInHierarchy()) return &component->Owner();
    }
    return nullptr;
}

int FinalScore(const Scores& scores, const ScoreComponent& pilot, TeamType team, TeamType winner,
               std::span<const Ref<Ship>> convoy) {
    const bool isAttacker = team == TeamType::Attacker;
    const int forKills = pilot.Kills.Value * (isAttacker ? scores.AttackerScorePerKill : scores.DefenderScorePerKill);
    if (team != winner) return forKills;

    if (isAttacker) {
        return forKills + (pilot.FirstKill ? scores.AttackerScorePerFirstKill : 0) +
               pilot.MaxStreak() * scores.AttackerScorePerStreak + pilot.Targets.Value * scores.AttackerScorePerTarget +
               pilot.Objectives.Value * scores.AttackerScorePerObjective +
               pilot.Assists * scores.AttackerScorePerAssist;
    }

    int forConvoy = 0;
    for (const Ref<Ship>& ship : convoy) {
        // A ship without living parts counts as lost. At 100 for a ship and 20 for a part, one
        // with three parts left brings 160 to a winning defender, whoever protected it.
        if (!ship || ship->AlivePartCount() <= 0) continue;
        forConvoy +=
            scores.DefenderScorePerObjectiveSecured + ship->AlivePartCount() * scores.DefenderScorePerTargetSecured;
    }
    return forKills + (pilot.FirstKill ? scores.DefenderScorePerFirstKill : 0) +
           pilot.MaxStreak() * scores.DefenderScorePerStreak + forConvoy +
           pilot.Assists * scores.DefenderScorePerAssist;
}

}  // namespace Aerovant::Gameplay::inline GameplayControllers

#pragma once

#include <optional>
#include <string>

#include "engine/core/core.h"
#include "engine/core/ordered_map.h"
#include "matchnet/models/damage_source.h"

namespace Aerovant::Gameplay {

using Networking::DamageSource;
/// Who dealt a hit. A crash has nobody.
using Culprit = std::optional<DamageSource>;

}  // namespace Aerovant::Gameplay

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components {

/// The health and lives of a jet or ship part, with a ledger of who took how much of it.
class HealthComponent : public Component {
public:
    void Initialize(float health, int lives);
    /// Full health and an empty ledger; the lives stay.
    void Reset();

    /// For damage that this device decided, which the others have to hear of.
    void TakeDamage(float damage, const Culprit& source);
    /// For damage that another device decided.
    void DoTakeDamage(float damage, const Culprit& source);
    void RemoteDecrementLives();

    float Health() const { return _health; }
    float MaxHealth() const { return _maxHealth; }
    /// The attacker who dealt the most, if that is at least half of the full health.
    std::optional<std::string> GetAssistant() const;

    Event<float, const Culprit&> OnDamage;
    Event<float, const Culprit&> OnDamageNetworking;
    Event<const Culprit&> OnDestroy;  ///< only for the hit that takes the last of the health
    Event<> OnRemoteDestroy;

    bool Respawnable = false;
    int Lives = 0;

private:
    float _health = 0;
    float _maxHealth = 0;
    OrderedMap<std::string, float> _damages;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components

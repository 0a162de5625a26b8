/*
 * Applies damage, totals it per attacker and raises events. Damage decided here takes the same
 * path as remote damage, then goes out through OnDamageNetworking.
 */
#include "combat/entities/health_component.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components {

void HealthComponent::Initialize(float health, int lives) {
    _maxHealth = health;
    Lives = lives;
    Reset();
}

void HealthComponent::Reset() {
    _health = _maxHealth;
    _damages.clear();
}

void HealthComponent::TakeDamage(float damage, const Culprit& source) {
    DoTakeDamage(damage, source);
    OnDamageNetworking(damage, source);
}

void HealthComponent::DoTakeDamage(float damage, const Culprit& source) {
    // Read before the subtraction, so a hit on an entity already at or below zero does not raise
    // OnDestroy again.
    const bool wasAlive = _health > 0;
    _health -= damage;
    OnDamage(damage, source);
    // Booked before OnDestroy, so a listener that calls GetAssistant finds the last hit counted.
    if (source) _damages[source->playerId] += damage;
    if (wasAlive && _health <= 0) OnDestroy(source);
}

void HealthComponent::RemoteDecrementLives() {
    --Lives;
    OnRemoteDestroy();
}

std::optional<std::string> HealthComponent::GetAssistant() const {
    std::optional<std::string> assistant;
    // With a full health of 100 the bar starts at 49.999, so a total of exactly 50 passes. It then
    // rises to the leader's total, and on a tie the earlier entry stays.
    float threshold = _maxHealth * 0.5f - 0.001f;
    for (const auto& [attacker, damage] : _damages) {
        if (damage <= threshold) continue;
        assistant = attacker;
        threshold = damage;
    }
    return assistant;
}

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Components

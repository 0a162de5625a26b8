/*
 * Replaces the player's profile, balances and progress with those of a server reply, and applies
 * single changes in between. Observers are notified after the fields are written, so they can read
 * the new values from the cache.
 */
#include "metagame/caches/metagame_player_cache.h"

#include "metagame/protos/player/authenticate.pb.h"
#include "metagame/protos/player/create_account.pb.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache {

// Works for both replies because they offer the same accessors. The two overloads below are its
// users, so the body can stay out of the header.
template <class State>
void MetagamePlayerCache::ReplaceWith(const State& state) {
    _playerId = state.playerid();
    _name = state.playername();
    _countryCode = state.playerflagid();
    _xp = state.playerxp();
    _hardCurrency = state.playerhardcurrency();
    _softCurrency = state.playersoftcurrency();
    _wins = state.wins();
    _losses = state.losses();
    _nameChanges = state.namechanges();
    _onboarding = OnboardingSteps(state.playeronboarding().begin(), state.playeronboarding().end());
    NotifyObservers();
}

void MetagamePlayerCache::UpdateCache(const protos::CreateAccountResponse& state) {
    ReplaceWith(state);
}

void MetagamePlayerCache::UpdateCache(const protos::AuthenticateResponse& state) {
    ReplaceWith(state);
}

void MetagamePlayerCache::UpdatePlayerName(const std::string& newName) {
    // Without this test, setting the same name again would count as a name change.
    if (newName == _name) return;
    _name = newName;
    ++_nameChanges;
    NotifyObservers();
}

void MetagamePlayerCache::AddHardCurrency(int64_t delta) {
    _hardCurrency += delta;
    NotifyObservers();
}

void MetagamePlayerCache::AddSoftCurrency(int64_t delta) {
    _softCurrency += delta;
    NotifyObservers();
}

void MetagamePlayerCache::AddCurrencyItems(std::span<const Item> items) {
    for (const Item& item : items) {
        if (item.Selector != Selector::CURRENCY) continue;
        if (item.Currency.Type == CurrencyType::Hard) AddHardCurrency(item.Quantity);
        if (item.Currency.Type == CurrencyType::Soft) AddSoftCurrency(item.Quantity);
    }
}

void MetagamePlayerCache::AddXP(int64_t delta) {
    // The rank follows from the XP, so the old one must be looked up before the XP is added.
    const Data::Rank* const before = Rank();
    _xp += delta;
    const Data::Rank* const reached = Rank();
    // With no rank before, reaching the first one counts as a change and pays its reward.
    if (reached && (!before || before->Id != reached->Id)) {
        // Written directly to the balances, so that the XP and the reward reach the observers in
        // one notification.
        _hardCurrency += reached->HardCurrencyReward;
        _softCurrency += reached->SoftCurrencyReward;
    }
    NotifyObservers();
}

void MetagamePlayerCache::AddBattle(bool win) {
    ++(win ? _wins : _losses);
    NotifyObservers();
}

bool MetagamePlayerCache::CanAfford(int64_t hard, int64_t soft) const {
    // With 5 hard and 100 soft in hand, a price of 3 hard and 500 soft passes, while 500 soft
    // alone fails. A price of zero in both passes.
    return hard > 0 ? _hardCurrency >= hard : soft <= 0 || _softCurrency >= soft;
}

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache

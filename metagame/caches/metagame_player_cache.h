#pragma once

#include "app/data/definitions/purchasable_data.h"
#include "app/data/definitions/rank_data.h"
#include "app/data/remote_config/remote_config_collection.h"
#include "metagame/caches/messages_fwd.h"
#include "metagame/caches/metagame_cache.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache {

/// The player's profile, balances and progress. The plain setters notify nobody.
class MetagamePlayerCache final : public MetagameCache<MetagamePlayerCache> {
public:
    /// A step that is present is completed.
    using OnboardingSteps = std::map<std::string, int32_t>;

    explicit MetagamePlayerCache(const RemoteConfigCollection& config) : _config(config) {}

    const std::string& PlayerId() const { return _playerId; }
    const std::string& Name() const { return _name; }
    const std::string& CountryCode() const { return _countryCode; }
    int64_t XP() const { return _xp; }
    int64_t HardCurrency() const { return _hardCurrency; }
    int64_t SoftCurrency() const { return _softCurrency; }
    int32_t Wins() const { return _wins; }
    int32_t Losses() const { return _losses; }
    int32_t TotalBattles() const { return _wins + _losses; }
    const OnboardingSteps& Onboarding() const { return _onboarding; }
    int32_t NameChanges() const { return _nameChanges; }
    /// Null below the first rank. It does not survive the next login.
    const Data::Rank* Rank() const { return _config.Ranks().GetByXp(_xp); }

    void SetPlayerId(std::string playerId) { _playerId = std::move(playerId); }
    void SetName(std::string name) { _name = std::move(name); }
    void SetCountryCode(std::string countryCode) { _countryCode = std::move(countryCode); }
    void SetXP(int64_t xp) { _xp = xp; }
    void SetHardCurrency(int64_t value) { _hardCurrency = value; }
    void SetSoftCurrency(int64_t value) { _softCurrency = value; }
    void SetWins(int32_t wins) { _wins = wins; }
    void SetLosses(int32_t losses) { _losses = losses; }
    void SetOnboarding(OnboardingSteps steps) { _onboarding = std::move(steps); }
    void SetNameChanges(int32_t count) { _nameChanges = count; }

    void UpdateCache(const protos::CreateAccountResponse& state);
    void UpdateCache(const protos::AuthenticateResponse& state);

    // These do nothing when the value stays the same.
    void UpdatePlayerName(const std::string& newName);
    void UpdatePlayerCountry(const std::string& countryCode) { NotifyIfChanged(_countryCode, countryCode); }
    void UpdatePlayerHardCurrency(int64_t value) { NotifyIfChanged(_hardCurrency, value); }
    void UpdatePlayerSoftCurrency(int64_t value) { NotifyIfChanged(_softCurrency, value); }
    void UpdatePlayerXP(int64_t xp) { NotifyIfChanged(_xp, xp); }

    void AddHardCurrency(int64_t delta);
    void AddSoftCurrency(int64_t delta);
    /// Credits the items that are amounts of currency, each with a notification.
    void AddCurrencyItems(std::span<const Item> items);
    /// Pays the rewards of the rank that is reached, but not of those that are passed on the way.
    void AddXP(int64_t delta);
    void AddBattle(bool win);

    /// A price with both amounts is judged on the hard one alone.
    bool CanPurchase(const PurchaseInfo& price) const { return CanAfford(price.Hard, price.Soft); }
    bool CanPurchase(const Product& product) const { return CanAfford(product.Price.Hard, product.Price.Soft); }

    /// False when the step was completed before. It notifies nobody.
    bool AddOnboardingStepCompleted(const std::string& stepName) { return _onboarding.emplace(stepName, 1).second; }
    bool HasCompletedOnboardingStep(const std::string& stepName) const { return _onboarding.contains(stepName); }

private:
    template <class State>
    void ReplaceWith(const State& state);
    bool CanAfford(int64_t hard, int64_t soft) const;

    const RemoteConfigCollection& _config;
    std::string _playerId;
    std::string _name;
    std::string _countryCode;
    int64_t _xp = 0;
    int64_t _hardCurrency = 0;
    int64_t _softCurrency = 0;
    int32_t _wins = 0;
    int32_t _losses = 0;
    OnboardingSteps _onboarding;
    int32_t _nameChanges = 0;
};

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache

#pragma once

#include "backend/rules/account.h"
#include "backend/rules/definitions.h"
#include "metagame/protos/match_result.h"

namespace Backend {

using MatchResult = protos::MatchResult;

/// The game's rules, applied to one account at one instant.
///
/// The game changes its own copy before it asks, so each operation has to arrive where the game's requestor does.
/// One that breaks a rule throws a `Refusal`, after which the account is to be thrown away.
class Player {
public:
    /// How far the game's clock may run ahead of ours.
    static constexpr UnixMs ClockSlack = 2000;

    /// Brings the fuel up to `now`.
    Player(Account& account, const Definitions& definitions, UnixMs now);

    const Account& State() const { return _account; }
    UnixMs Now() const { return _now; }

    // Profile

    /// Gives an empty account what every new player has.
    void Enlist(const std::string& region);
    void ChangeName(const std::string& name);
    void PurchaseNameChange(const std::string& name);
    void ChangeFlag(const std::string& countryCode);
    void CompleteOnboardingStep(const std::string& step, int value);

    // Hangar

    void SelectAircraft(const std::string& aircraftId);
    const OwnedAircraft& PurchaseAircraft(const std::string& aircraftId);
    const OwnedAircraft& PurchaseUpgrade(const std::string& upgradeId);
    const OwnedAircraft& ClaimUpgrade(const std::string& upgradeId);
    const OwnedAircraft& SkipDelivery(const std::string& upgradeId);

    // Store

    void PurchaseProduct(const std::string& productId);
    /// Hands over a pack that was paid for elsewhere.
    void GrantIap(const std::string& productId);

    // Fuel and matches

    void BuyRefill();
    void RequireFuelForMatch() const;
    void EnterMatch();
    /// Refuses gains that no match pays.
    void RequirePlausible(const MatchResult& result) const;
    /// Counts a result once: one with the id of a result counted before is refused, and so is one that no match
    /// awaits.
    void EndMatch(const MatchResult& result);

    // Development

    void SetXp(int64_t xp);
    void SetHardCurrency(int64_t amount);
    void SetSoftCurrency(int64_t amount);
    void UnlockAllAircraft();
    const OwnedAircraft& ApplyAllUpgrades();

private:
    void Pay(int64_t soft, int64_t hard);
    void Grant(const std::vector<Item>& items);
    void Rename(const std::string& name);
    void Recharge();
    void Refill();

    OwnedAircraft* FindOwned(const std::string& aircraftId);
    OwnedAircraft& Owned(const std::string& aircraftId);
    OwnedAircraft& AddAircraft(const std::string& aircraftId);
    OwnedAircraft& Awaiting(const std::string& upgradeId);

    Account& _account;
    const Definitions& _definitions;
    UnixMs _now;
};

}  // namespace Backend

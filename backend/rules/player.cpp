/*
 * Applies purchases, deliveries, fuel, match results and profile changes directly to the account
 * it was given. Constructing a `Player` first settles the fuel that has accrued, and the
 * operations then work from that one instant. They check with `Require`, take payment through
 * `Pay` and change the account in place, sometimes before the last check, so an account is only
 * fit to store if nothing was thrown. An upgrade takes two steps: `PurchaseUpgrade` starts a
 * delivery, and `ClaimUpgrade` or `SkipDelivery` fits it. A match likewise goes from `EnterMatch`
 * to `EndMatch`, linked by `isResultDue`.
 */
#include "backend/rules/player.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "backend/crypto.h"
#include "backend/rules/names.h"
#include "backend/rules/refusal.h"
#include "platform/text.h"

namespace Backend {
namespace {

constexpr int FreeNameChanges = 2;
constexpr size_t MaxOnboardingSteps = 64;
constexpr size_t MaxOnboardingStepName = 64;
constexpr int MaxXpPerMatch = 20'000;
constexpr int64_t MaxAmount = 1'000'000'000'000;  // far from overflow, whatever is added later
// A game sends a result again only until its next login has had an answer, so the last few are plenty.
constexpr size_t CountedResultsKept = 16;
constexpr size_t MaxResultId = 64;

struct UpgradeId {
    std::string aircraftId;
    std::string part;
    int64_t level;

    // Takes "aircraft:part:level". Turning the number back into text must give the same
    // characters, so "2" passes and "02" does not. `Awaiting` compares whole ids, which needs a
    // single spelling for each level.
    explicit UpgradeId(const std::string& text) {
        const auto pieces = Platform::Text::Split(text, ':');
        const auto number = pieces.size() == 3 ? Platform::Text::ParseInteger(pieces[2]) : std::nullopt;
        Require(number && std::to_string(*number) == pieces[2], Codes::Malformed, "Not an upgrade id");
        aircraftId = pieces[0];
        part = pieces[1];
        level = *number;
    }
};

// The result refers into the map, so it is good only while the map lives and keeps that entry.
template <class Map>
const auto& Lookup(const Map& map, const std::string& key, const char* reason) {
    const auto found = map.find(key);
    Require(found != map.end(), Codes::NotFound, reason);
    return found->second;
}

// Bounds a single amount and not the balance it is added to. Zero passes, a negative amount does
// not.
int64_t CheckedAmount(int64_t amount) {
    Require(amount >= 0 && amount <= MaxAmount, Codes::Malformed, "The amount is out of range");
    return amount;
}

// Needs a delivery to be present, which `Awaiting` has checked for both callers.
const OwnedAircraft& FitDelivery(OwnedAircraft& aircraft) {
    const UpgradeId upgrade(aircraft.delivery->upgradeId);
    int& level = aircraft.levels[upgrade.part];
    // The level never drops: if `ApplyAllUpgrades` raised the part to 5 while level 2 was on its
    // way, it stays at 5.
    level = std::max(level, static_cast<int>(upgrade.level));
    aircraft.delivery.reset();
    return aircraft;
}

}  // namespace

// Keeps references to the account and the definitions, so both must outlive the player.
Player::Player(Account& account, const Definitions& definitions, UnixMs now)
    : _account(account), _definitions(definitions), _now(now) {
    Recharge();
}

void Player::Enlist(const std::string& region) {
    const auto& start = _definitions.newPlayer;
    // The account needs its id by now. A remainder of 42 gives "Pilot0042"; two accounts can get
    // the same name.
    _account.name = fmt::format("Pilot{:04}", std::hash<std::string>()(_account.id) % 10'000);
    // An unknown region falls back to "default" here, whereas `ChangeFlag` refuses it.
    _account.countryCode = IsValidCountryCode(region) ? region : "default";
    _account.softCurrency = start.SoftCurrency;
    _account.hardCurrency = start.HardCurrency;
    _account.xp = start.Xp;
    _account.selectedAircraftId = AddAircraft(start.Aircraft).aircraftId;
    Refill();
}

void Player::ChangeName(const std::string& name) {
    Require(_account.nameChanges < FreeNameChanges, Codes::Forbidden, "No free name change is left");
    Rename(name);
}

// The name is checked before anything is paid. If the payment is then refused, the new name goes
// with the discarded account.
void Player::PurchaseNameChange(const std::string& name) {
    Rename(name);
    PurchaseProduct("name.change");
}

void Player::ChangeFlag(const std::string& countryCode) {
    Require(IsValidCountryCode(countryCode), Codes::Malformed, "Not a country code");
    _account.countryCode = countryCode;
}

void Player::CompleteOnboardingStep(const std::string& step, int value) {
    // Stored before the check so that the count includes it: with 64 steps kept, a new one makes
    // 65 and is refused, while a repeated one only replaces its value.
    _account.onboarding[step] = value;
    Require(step.size() <= MaxOnboardingStepName && _account.onboarding.size() <= MaxOnboardingSteps, Codes::Malformed,
            "Too much onboarding");
}

void Player::SelectAircraft(const std::string& aircraftId) {
    _account.selectedAircraftId = Owned(aircraftId).aircraftId;
}

const OwnedAircraft& Player::PurchaseAircraft(const std::string& aircraftId) {
    const Price& price = Lookup(_definitions.aircrafts, aircraftId, "No such aircraft").PurchaseInfo;
    Require(!FindOwned(aircraftId), Codes::Conflict, "The aircraft is owned already");
    Pay(price.Soft, price.Hard);
    return AddAircraft(aircraftId);
}

const OwnedAircraft& Player::PurchaseUpgrade(const std::string& upgradeId) {
    const UpgradeId upgrade(upgradeId);
    const auto& parts = Lookup(_definitions.aircrafts, upgrade.aircraftId, "No such aircraft").Upgrades;
    const auto& ladder = Lookup(parts, upgrade.part, "No such part");
    Require(upgrade.level >= 1 && upgrade.level <= std::ssize(ladder), Codes::NotFound, "No such level");

    OwnedAircraft& aircraft = Owned(upgrade.aircraftId);
    // A part without an entry counts as level 1, so the first level it can buy is 2.
    const int level = aircraft.levels.try_emplace(upgrade.part, 1).first->second;
    // An aircraft has room for one delivery, whichever part it is for.
    Require(!aircraft.delivery, Codes::Conflict, "The aircraft is waiting for another part");
    Require(upgrade.level == level + 1, Codes::Conflict, "That is not the part's next level");

    // Levels count from 1 and the ladder from 0: level 2 is priced by `ladder[1]`. The range check
    // above keeps the index inside the ladder.
    const Price& price = ladder[upgrade.level - 1].PurchaseInfo;
    Pay(price.Soft, price.Hard);
    // The level itself stays as it is until `FitDelivery` raises it.
    aircraft.delivery = {upgradeId, _now, price.DeliverTime};
    return aircraft;
}

const OwnedAircraft& Player::ClaimUpgrade(const std::string& upgradeId) {
    OwnedAircraft& aircraft = Awaiting(upgradeId);
    // With a slack of 2000 ms, a part due at 10,000 can be claimed from 8,000 on.
    Require(aircraft.delivery->DueAt() <= _now + ClockSlack, Codes::Conflict, "The part has not arrived yet");
    return FitDelivery(aircraft);
}

const OwnedAircraft& Player::SkipDelivery(const std::string& upgradeId) {
    OwnedAircraft& aircraft = Awaiting(upgradeId);
    const UnixMs remaining = aircraft.delivery->DueAt() - _now;
    // The request does not say which price the player saw: by a clock that runs ahead it was a little lower.
    const int64_t lowest = _definitions.SkipPrice((remaining - ClockSlack) / 1000);
    // Takes the current price, or the whole balance if that lies between the two prices. If they
    // are 9 and 10, a balance of 20 pays 10 and a balance of 9 pays 9; a balance of 5 is asked for
    // 9, which `Pay` refuses.
    Pay(0, std::max(lowest, std::min(_definitions.SkipPrice(remaining / 1000), _account.hardCurrency)));
    return FitDelivery(aircraft);
}

void Player::PurchaseProduct(const std::string& productId) {
    const Product& product = Lookup(_definitions.purchasables.DirectPurchases, productId, "No such product");
    const Price& price = product.Price;
    // Any hard price makes this a hard currency purchase at the larger of the two figures: Hard 5
    // with Soft 20 takes 20 hard and no soft.
    price.Hard > 0 ? Pay(0, std::max(price.Hard, price.Soft)) : Pay(price.Soft, 0);
    Grant(product.Items);
}

// Takes no payment and does not notice a repeated call; `Accounts::Redeem` keeps the receipts that
// prevent a second grant.
void Player::GrantIap(const std::string& productId) {
    Grant(Lookup(_definitions.purchasables.Iaps, productId, "No such product"));
}

void Player::BuyRefill() {
    const Price& price = _definitions.energy.RefillPurchaseInfo;
    price.Hard > 0 ? Pay(0, price.Hard) : Pay(price.Soft, 0);
    Refill();
}

// Builds a second player 2 seconds ahead on a copy, so a charge due in 1.5 seconds counts already
// and the real account keeps its fuel and its clock. `EnterMatch` does not check the fuel itself.
void Player::RequireFuelForMatch() const {
    Account soon = _account;
    const int fuel = Player(soon, _definitions, _now + ClockSlack).State().fuel;
    Require(fuel >= _definitions.energy.ChargesPerMatch, Codes::NotEnoughEnergy, "Not enough fuel");
}

void Player::EnterMatch() {
    _account.fuel -= _definitions.energy.ChargesPerMatch;  // below 0 only for a charge that is due within the slack
    _account.isResultDue = true;
    // If the tank was full, no recharge was running, and this starts one from now.
    Recharge();
}

// Sets upper limits only. Negative gains are refused by `CheckedAmount` in `EndMatch`, which does
// not call this check itself.
void Player::RequirePlausible(const MatchResult& result) const {
    Require(result.xpGain <= MaxXpPerMatch && result.hardCurrencyGain <= 0 &&
                result.softCurrencyGain <= _definitions.scores.MatchFinishedSoftCurrencyReward,
            Codes::Forbidden, "No match pays that much");
}

void Player::EndMatch(const MatchResult& result) {
    Require(result.privateId == _account.id, Codes::Forbidden, "The result is another player's");
    const std::string& id = result.resultId;
    // An empty id passes here, skips the duplicate check and is not remembered, so only
    // `isResultDue` guards such a result.
    Require(id.size() <= MaxResultId &&
                std::ranges::all_of(id, [](unsigned char c) { return std::isalnum(c) || c == '-'; }),
            Codes::Malformed, "Not a result id");
    // Comes before the flag is cleared: otherwise a late repeat of an old result could use up the
    // flag of the next match.
    Require(id.empty() || std::ranges::find(_account.countedResults, id) == _account.countedResults.end(),
            Codes::Conflict, "The result has been counted already");
    // Tests and clears the flag in one step, so each match entered pays for one result at most.
    Require(std::exchange(_account.isResultDue, false), Codes::Conflict, "No match is waiting for a result");
    if (!id.empty()) {
        std::vector<std::string>& counted = _account.countedResults;
        counted.push_back(id);
        // Ids are appended, so the first is the oldest: the 17th pushes out the 1st.
        if (counted.size() > CountedResultsKept) counted.erase(counted.begin());
    }

    // Must be read before the gain is added. Ranks are compared by address, which relies on
    // `RankAt` returning the same object for the same rank.
    const Rank* const oldRank = _definitions.RankAt(_account.xp);
    _account.xp += CheckedAmount(result.xpGain);
    _account.hardCurrency += CheckedAmount(result.hardCurrencyGain);
    _account.softCurrency += CheckedAmount(result.softCurrencyGain);
    ++(result.hasWon ? _account.wins : _account.losses);

    if (const Rank* const rank = _definitions.RankAt(_account.xp); rank != oldRank) {
        _account.hardCurrency += rank->HardCurrencyReward;
        _account.softCurrency += rank->SoftCurrencyReward;
        Refill();
    }
}

// Unlike `EndMatch`, this pays no rank reward and refills nothing.
void Player::SetXp(int64_t xp) {
    _account.xp = CheckedAmount(xp);
}

void Player::SetHardCurrency(int64_t amount) {
    _account.hardCurrency = CheckedAmount(amount);
}

void Player::SetSoftCurrency(int64_t amount) {
    _account.softCurrency = CheckedAmount(amount);
}

void Player::UnlockAllAircraft() {
    for (const auto& [aircraftId, definition] : _definitions.aircrafts) {
        // Skipping owned aircraft keeps their levels and avoids a second entry with the same id.
        if (!FindOwned(aircraftId)) AddAircraft(aircraftId);
    }
}

const OwnedAircraft& Player::ApplyAllUpgrades() {
    OwnedAircraft& aircraft = Owned(_account.selectedAircraftId);
    for (const auto& [part, ladder] :
         Lookup(_definitions.aircrafts, aircraft.aircraftId, "No such aircraft").Upgrades) {
        // Levels count from 1, so the ladder's size is also its top level. A delivery under way is
        // left in place.
        aircraft.levels[part] = static_cast<int>(ladder.size());
    }
    return aircraft;
}

void Player::Pay(int64_t soft, int64_t hard) {
    // Both balances are tested before either is touched, so a price in two currencies is paid in
    // full or not at all.
    Require(_account.softCurrency >= soft && _account.hardCurrency >= hard, Codes::NotEnoughCurrency,
            "Not enough currency");
    _account.softCurrency -= soft;
    _account.hardCurrency -= hard;
}

void Player::Grant(const std::vector<Item>& items) {
    for (const Item& item : items) {
        // Other items are passed over without an error; what they stand for has to be delivered
        // elsewhere, as `PurchaseNameChange` does with the name.
        if (item.Selector != "currency") continue;
        if (item.Currency.Type == "hard") _account.hardCurrency += item.Quantity;
        if (item.Currency.Type == "soft") _account.softCurrency += item.Quantity;
    }
}

void Player::Rename(const std::string& name) {
    Require(IsValidName(name), Codes::Malformed, "Not a valid name");
    // Setting the name the player already has does not count as a change.
    if (std::exchange(_account.name, name) != name) ++_account.nameChanges;
}

// The game adds a charge only while the hangar is up, and starts the next one from there. Ours run back to back, also
// while the player is away, so we never have less fuel than the game shows.
void Player::Recharge() {
    const FuelRules& rules = _definitions.energy;
    const UnixMs period = UnixMs{1000} * rules.FreeRechargeDurationSeconds;
    const UnixMs since = _account.rechargingSince.value_or(_now);
    // A clock that went backwards gains nothing instead of taking fuel away, and a period of 0
    // turns recharging off instead of dividing by zero.
    const int64_t gained = period > 0 ? std::max<UnixMs>(_now - since, 0) / period : 0;
    // Caps the fuel. Past this line `gained` is less than the room left in the tank, so the cast
    // to int loses nothing.
    if (_account.fuel + gained >= rules.MaxCharges) return Refill();

    _account.fuel += static_cast<int>(gained);
    // Moves on by whole periods only, so the started one carries over: with 600-second periods,
    // 1500 seconds give 2 charges and leave 300 seconds counted towards the third.
    _account.rechargingSince = since + gained * period;
}

// A full tank has no start time, so time spent full earns nothing towards the next charge.
void Player::Refill() {
    _account.fuel = _definitions.energy.MaxCharges;
    _account.rechargingSince.reset();
}

// Use the pointer only until the next `AddAircraft`, which may move the elements.
OwnedAircraft* Player::FindOwned(const std::string& aircraftId) {
    const auto found = std::ranges::find(_account.aircraft, aircraftId, &OwnedAircraft::aircraftId);
    return found == _account.aircraft.end() ? nullptr : &*found;
}

OwnedAircraft& Player::Owned(const std::string& aircraftId) {
    OwnedAircraft* const aircraft = FindOwned(aircraftId);
    Require(aircraft, Codes::Forbidden, "The aircraft is not owned");
    return *aircraft;
}

// Does not look for a duplicate, and an id without a definition throws `std::out_of_range` instead
// of a `Refusal`, so callers check both where they can arise.
OwnedAircraft& Player::AddAircraft(const std::string& aircraftId) {
    OwnedAircraft aircraft{.id = Crypto::RandomText(8), .aircraftId = aircraftId};
    for (const auto& [part, ladder] : _definitions.aircrafts.at(aircraftId).Upgrades) aircraft.levels[part] = 1;
    return _account.aircraft.emplace_back(std::move(aircraft));
}

// Compares the whole id, so another part or level of the same aircraft is refused, and so is a
// second claim once the delivery is fitted.
OwnedAircraft& Player::Awaiting(const std::string& upgradeId) {
    OwnedAircraft& aircraft = Owned(UpgradeId(upgradeId).aircraftId);
    Require(aircraft.delivery && aircraft.delivery->upgradeId == upgradeId, Codes::Conflict,
            "That part is not in delivery");
    return aircraft;
}

}  // namespace Backend

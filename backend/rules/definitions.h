/*
 * Typed view of the tuning document, filled by Configuration::Load through the JSON field lists.
 * Definitions is the root and gathers the other types, and its two methods compute a player's rank
 * and the price of skipping a delivery from the tables loaded here.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/ordered_map.h"

namespace Backend {

struct Price {
    int64_t Soft = 0;
    int64_t Hard = 0;
    int64_t DeliverTime = 0;  ///< seconds

    JSON_FIELDS(Soft, Hard, DeliverTime)
};

struct AircraftDefinition {
    struct Level {
        Price PurchaseInfo;
        JSON_FIELDS(PurchaseInfo)
    };

    Price PurchaseInfo;
    // Index 0 holds level 1, so the price of level 3 is at index 2.
    std::map<std::string, std::vector<Level>> Upgrades;  ///< by part; level 1 comes first

    JSON_FIELDS(PurchaseInfo, Upgrades)
};

struct Rank {
    // The total at which the rank is reached, inclusive. RankAt searches by it, so the list must
    // be in rising order.
    int64_t XpNeeded = 0;
    int HardCurrencyReward = 0;
    int SoftCurrencyReward = 0;

    JSON_FIELDS(XpNeeded, HardCurrencyReward, SoftCurrencyReward)
};

struct FuelRules {
    int MaxCharges = 0;
    int ChargesPerMatch = 0;
    int FreeRechargeDurationSeconds = 0;  ///< 0: no free recharge
    Price RefillPurchaseInfo;

    JSON_FIELDS(MaxCharges, ChargesPerMatch, FreeRechargeDurationSeconds, RefillPurchaseInfo)
};

struct Item {
    struct CurrencyKind {
        std::string Type;
        JSON_FIELDS(Type)
    };

    int64_t Quantity = 0;
    std::string Selector;
    CurrencyKind Currency;

    JSON_FIELDS(Quantity, Selector, Currency)
};

struct Product {
    std::vector<Item> Items;
    // Qualified because the member has the same name as the type and would otherwise change its
    // meaning within the struct.
    Backend::Price Price;

    JSON_FIELDS(Items, Price)
};

/// The part of the configuration "aerovant" that the backend holds players to.
struct Definitions {
    struct Purchasables {
        std::map<std::string, std::vector<Item>> Iaps;
        std::map<std::string, Product> DirectPurchases;
        JSON_FIELDS(Iaps, DirectPurchases)
    };
    struct SkipTier {
        // The tier covers the seconds beyond this mark, up to the mark of the tier before it in
        // the list. Without a tier at 0, the last seconds cost nothing.
        int64_t TimeSec = 0;
        // Stays a float, since SkipPrice rounds up and a wider type could tip a sum over to the
        // next whole number.
        float CostSeconds = 0;
        JSON_FIELDS(TimeSec, CostSeconds)
    };
    struct Scores {
        int MatchFinishedSoftCurrencyReward = 0;
        JSON_FIELDS(MatchFinishedSoftCurrencyReward)
    };
    struct NewPlayer {
        int64_t SoftCurrency = 0;
        int64_t HardCurrency = 0;
        int64_t Xp = 0;
        // A key of `aircrafts`; Configuration::Load refuses a tuning where it is not.
        std::string Aircraft;
        JSON_FIELDS(SoftCurrency, HardCurrency, Xp, Aircraft)
    };

    Engine::OrderedMap<std::string, AircraftDefinition> aircrafts;
    std::vector<Rank> ranks;
    FuelRules energy;
    Purchasables purchasables;
    std::vector<SkipTier> skipDeliveryCosts;
    Scores scores;
    NewPlayer newPlayer;

    // Written out because some keys differ from the member names, such as "new_player" for
    // newPlayer. A new member needs a line here to be read, and each key matches the stem of a
    // tuning file or a member that the patch adds.
    void VisitFields(auto&& field) {
        field("aircrafts", aircrafts);
        field("ranks", ranks);
        field("energy", energy);
        field("purchasables", purchasables);
        field("skip_delivery_costs", skipDeliveryCosts);
        field("scores", scores);
        field("new_player", newPlayer);
    }

    /// Null below the first rank.
    const Rank* RankAt(int64_t xp) const;
    /// In hard currency.
    int64_t SkipPrice(int64_t remainingSeconds) const;
};

}  // namespace Backend

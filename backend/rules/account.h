#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace Backend {

/// Milliseconds since the Unix epoch.
using UnixMs = int64_t;

inline UnixMs Now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// A part upgrade that is paid for and on its way.
struct Delivery {
    std::string upgradeId;
    UnixMs orderedAt = 0;
    int64_t seconds = 0;

    UnixMs DueAt() const { return orderedAt + 1000 * seconds; }

    JSON_FIELDS(upgradeId, orderedAt, seconds)
};

struct OwnedAircraft {
    std::string id;
    std::string aircraftId;
    std::map<std::string, int> levels;  ///< by part
    std::optional<Delivery> delivery;

    JSON_FIELDS(id, aircraftId, levels, delivery)
};

/// Everything that is stored about a player.
struct Account {
    std::string id;
    std::string tokenHash;

    std::string name;
    int nameChanges = 0;
    std::string countryCode;
    std::map<std::string, int> onboarding;

    int64_t hardCurrency = 0;
    int64_t softCurrency = 0;
    int64_t xp = 0;
    int wins = 0;
    int losses = 0;
    bool isResultDue = false;                 ///< was given a match and has not reported its end
    std::vector<std::string> countedResults;  ///< the ids of the latest results counted, the newest last

    int fuel = 0;
    std::optional<UnixMs> rechargingSince;

    std::vector<OwnedAircraft> aircraft;
    std::string selectedAircraftId;

    JSON_FIELDS(id, tokenHash, name, nameChanges, countryCode, onboarding, hardCurrency, softCurrency, xp, wins, losses,
                isResultDue, countedResults, fuel, rechargingSince, aircraft, selectedAircraftId)
};

}  // namespace Backend

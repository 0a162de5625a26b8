#pragma once

#include <map>

#include "engine/core/core.h"
#include "engine/core/random.h"
#include "engine/ui/sprite.h"

namespace Aerovant::Core::inline Data {

enum class Continent {
    Europe,
    AfricaMiddleEastAndIndia,
    LatinAmericaAndTheCaribbean,
    AsiaPacific,
    UnitedStatesCanadaAndPuertoRico,
    Other
};

struct FlagData {
    std::string countryName;
    std::string countryCode;
    Data::Continent continent = Data::Continent::Other;
    Ui::Sprite sprite;

    const std::string& CountryName() const { return countryName; }
    const std::string& CountryCode() const { return countryCode; }
    Data::Continent Continent() const { return continent; }
    Ui::Sprite Sprite() const { return sprite; }
};

/// The flags that a player can fly.
class FlagCollection {
public:
    static constexpr const char* DefaultFlagKey = "default";

    void Initialize();
    /// The default flag for an empty or unknown code.
    const FlagData& GetByCountryCode(const std::string& code) const;
    std::vector<const FlagData*> OfContinent(Continent continent) const;
    Ui::Sprite GetRandomFlag() const;
    /// The same on every device whose generator has the same seed, as long as they have the same country codes.
    Ui::Sprite GetRandomFlag(Random::SharedGenerator& generator) const;

    std::vector<FlagData> flags;

private:
    std::map<std::string, size_t> _flagsDict;  // positions in `flags`
};

}  // namespace Aerovant::Core::inline Data

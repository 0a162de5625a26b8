/*
 * Looks flags up by country code, continent or chance, through a code index that Initialize must
 * rebuild whenever `flags` changes.
 */
#include "app/data/catalogues/flag_collection.h"

#include "app/data/catalogues/catalogue.h"

namespace Aerovant::Core::inline Data {

void FlagCollection::Initialize() {
    _flagsDict.clear();
    for (size_t i = 0; i < flags.size(); ++i) {
        // The first flag with a code keeps it; a later one is only logged and stays out of the
        // index.
        if (!_flagsDict.emplace(flags[i].countryCode, i).second) {
            Log::Error("[FlagCollection] Duplicate country code: {}", flags[i].countryCode);
        }
    }
}

const FlagData& FlagCollection::GetByCountryCode(const std::string& code) const {
    const bool isKnown = !code.empty() && _flagsDict.contains(code);
    // A flag coded "default" has to exist, or `at` throws for an empty or unknown code.
    return flags[_flagsDict.at(isKnown ? code : DefaultFlagKey)];
}

std::vector<const FlagData*> FlagCollection::OfContinent(Continent continent) const {
    std::vector<const FlagData*> found;
    for (const FlagData& flag : flags) {
        if (flag.continent == continent) found.push_back(&flag);
    }
    return found;
}

Ui::Sprite FlagCollection::GetRandomFlag() const {
    return RandomPick(flags).sprite;
}

Ui::Sprite FlagCollection::GetRandomFlag(Random::SharedGenerator& generator) const {
    // By code, since devices may list the countries under other names, and so in another order.
    if (_flagsDict.empty()) return {};
    // Positions count in code order: among "us", "default" and "fr", a draw of 1 gives "fr".
    const auto drawn = std::next(_flagsDict.begin(), generator.Range(0, static_cast<int>(_flagsDict.size())));
    return flags[drawn->second].sprite;
}

}  // namespace Aerovant::Core::inline Data

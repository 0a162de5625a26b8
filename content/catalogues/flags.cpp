/*
 * Builds the list of flags from a region table in the game's content and the system's ISO 3166-1
 * country list, with the countries' pictures taken from a system folder. The parsed countries are
 * matched to their regions by code, then sorted and put behind the default flag. `Flags` keeps the
 * result in the world's state, so its callers share one collection.
 */
#include "content/catalogues/flags.h"

#include <ranges>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/resources.h"

namespace Aerovant::Content {
namespace {

constexpr const char* CountryListFile = "/usr/share/iso-codes/json/iso_3166-1.json";
constexpr const char* FlagFolder = "/usr/share/iso-flags-png-320x240";

struct Country {
    std::string alpha_2;
    std::string name;
    std::string common_name;
    JSON_FIELDS(alpha_2, name, common_name)
};

struct CountryList {
    std::vector<Country> countries;
    // Written by hand because the key "3166-1" cannot be the name of a C++ member.
    void VisitFields(auto&& field) { field("3166-1", countries); }
};

/// The country codes of each region, in the order of `Continent`.
struct Regions {
    std::array<std::vector<std::string>, 6> codes;

    void VisitFields(auto&& field) {
        field("Europe", codes[0]);
        field("AfricaMiddleEastAndIndia", codes[1]);
        field("LatinAmericaAndTheCaribbean", codes[2]);
        field("AsiaPacific", codes[3]);
        field("UnitedStatesCanadaAndPuertoRico", codes[4]);
        field("Other", codes[5]);
    }

    Core::Continent Of(const std::string& code) const {
        for (size_t region = 0; region < codes.size(); ++region) {
            // A code in two lists gets the earlier region; one in none falls through to `Other`.
            if (std::ranges::count(codes[region], code) > 0) return static_cast<Core::Continent>(region);
        }
        return Core::Continent::Other;
    }
};

Ui::Sprite FlagOf(std::string code) {
    // The list has its codes in capitals, the picture files are named in small letters.
    for (char& letter : code) letter = static_cast<char>(std::tolower(letter));
    return Ui::Sprite::FromFile(fmt::format("{}/{}.png", FlagFolder, code));
}

Core::FlagCollection BuildFlagCollection() {
    const auto regions = Json::Parse<Regions>(ContentFiles::Read("catalogues/flag_regions.json"));
    const std::optional<std::string> countryList = Files::Read(CountryListFile);
    if (!countryList) throw std::runtime_error(fmt::format("Missing {}: install iso-codes", CountryListFile));

    Core::FlagCollection collection;
    collection.flags.push_back(
        {"International", Core::FlagCollection::DefaultFlagKey, Core::Continent::Other, Ui::Sprite("flags/default")});
    for (const Country& country : Json::Parse<CountryList>(*countryList).countries) {
        collection.flags.push_back({country.common_name.empty() ? country.name : country.common_name, country.alpha_2,
                                    regions.Of(country.alpha_2), FlagOf(country.alpha_2)});
    }
    // Sorting starts at the second entry, so the default flag stays first. The names are sorted
    // across regions, which also puts those within one region in order.
    std::ranges::sort(std::next(collection.flags.begin()), collection.flags.end(), {}, &Core::FlagData::countryName);
    collection.Initialize();
    return collection;
}

struct AuthoredFlags {
    Core::FlagCollection collection = BuildFlagCollection();
};

}  // namespace

Core::FlagCollection& Flags() {
    return WorldState<AuthoredFlags>().collection;
}

}  // namespace Aerovant::Content

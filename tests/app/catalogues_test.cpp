/*
 * Checks lookups in the flag and aircraft model catalogues. Hand-made collections are filled
 * through their public lists and then handed to Initialize, which the tests call before a lookup
 * and again after changing a list. One test reads the shipped flags instead, so it guards the
 * content as well as the code.
 */
#include "app/data/catalogues/aircraft_prefabs_collection.h"
#include "content/catalogues/flags.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Aerovant::Core;
using Catalogues = WorldTest;

TEST_F(Catalogues, TheFirstFlagOfACodeWinsAndTheRestFallBackToTheDefault) {
    FlagCollection collection;
    collection.flags = {{"France", "fr"}, {"Anywhere", "default"}, {"Impostor", "fr"}};
    collection.Initialize();

    EXPECT_EQ(log.TakeErrors("Duplicate country code: fr"), 1u);
    EXPECT_EQ(collection.GetByCountryCode("fr").countryName, "France");
    // The empty code and the unknown one both fall to the entry whose code is "default". It stands
    // second in the list, so position plays no part.
    EXPECT_EQ(collection.GetByCountryCode("").countryName, "Anywhere");
    EXPECT_EQ(collection.GetByCountryCode("xx").countryName, "Anywhere");
}

TEST_F(Catalogues, ASharedDrawPicksTheSameFlagWhateverTheCountriesAreCalled) {
    const auto collection = [](std::vector<FlagData> flags) {
        FlagCollection built;
        built.flags = std::move(flags);
        built.Initialize();
        return built;
    };
    const Engine::Ui::Sprite france("flags/fr"), turkey("flags/tr"), chad("flags/td");
    const FlagCollection before =
        collection({{"Chad", "td", {}, chad}, {"France", "fr", {}, france}, {"Turkey", "tr", {}, turkey}});
    const FlagCollection renamed =
        collection({{"Chad", "td", {}, chad}, {"France", "fr", {}, france}, {"Türkiye", "tr", {}, turkey}});
    // Names and list order both differ here while codes and pictures stay the same, so the draw
    // may depend on neither name nor position.
    const FlagCollection reordered =
        collection({{"Türkiye", "tr", {}, turkey}, {"Tchad", "td", {}, chad}, {"France", "fr", {}, france}});
    for (const char* seed : {"a", "b", "c", "d", "e", "f"}) {
        // Each collection gets a fresh generator from the same seed, because a draw may move its
        // generator on.
        Engine::Random::SharedGenerator first(seed), second(seed), third(seed);
        const Engine::Ui::Sprite drawn = before.GetRandomFlag(first);
        EXPECT_EQ(renamed.GetRandomFlag(second), drawn) << seed;
        EXPECT_EQ(reordered.GetRandomFlag(third), drawn) << seed;
    }
}

TEST_F(Catalogues, EveryCountryHasItsPictureAndItsRegion) {
    const FlagCollection& flags = Aerovant::Content::Flags();
    EXPECT_GT(flags.flags.size(), 240u);
    for (const FlagData& flag : flags.flags) EXPECT_GT(flag.sprite.Size().x, 0) << flag.countryCode;

    EXPECT_EQ(flags.GetByCountryCode("IN").continent, Continent::AfricaMiddleEastAndIndia);
    EXPECT_EQ(flags.OfContinent(Continent::UnitedStatesCanadaAndPuertoRico).size(), 3u);
    EXPECT_LT(flags.OfContinent(Continent::Other).size(), 12u);
}

TEST_F(Catalogues, ModelIdsMustBeKnownAndUnique) {
    Aerovant::Aircrafts::AircraftPrefabsCollection models;
    models.aircraftPrefabs = {{"a"}, {"b"}};
    models.Initialize();
    // Comparing addresses shows that the lookup returns the list's own element. The push_back
    // below may move the elements, so such a reference must not be kept across it.
    EXPECT_EQ(&models.GetAircraftTypeById("b"), &models.aircraftPrefabs[1]);
    EXPECT_THROW(models.GetAircraftTypeById("c"), std::out_of_range);

    models.aircraftPrefabs.push_back({"a"});
    EXPECT_THROW(models.Initialize(), std::invalid_argument);
}

}  // namespace
}  // namespace Testing

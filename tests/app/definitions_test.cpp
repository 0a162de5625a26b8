/*
 * Checks the rules for ranks, aircraft upgrades, upgrade ids and prices, first on small hand-made
 * tables and then on the game's own tuning. The hand-made tables are loaded straight into the data
 * classes, so their expected numbers can be worked out from the test alone. The last two tests
 * read shipped content: one checks its shape, the other the pace of a new player's first
 * purchases. A change to the tuning can therefore fail them without any change to the code.
 */
#include "app/data/definitions/aircraft_data.h"
#include "app/data/definitions/purchasable_data.h"
#include "app/data/definitions/rank_data.h"
#include "app/data/definitions/score_data.h"
#include "content/catalogues/rank_badges.h"
#include "content/tuning/tuning.h"
#include "engine/core/resources.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Aerovant;
using Definitions = WorldTest;

struct NewPlayer {
    int64_t SoftCurrency = 0;
    JSON_FIELDS(SoftCurrency)
};

// GetByXp gives null below the first rank, and GetNext and its kin may do so too. Writing null as
// "none" lets one line of text cover all four lookups.
std::string IdOf(const Rank* rank) {
    return rank ? rank->Id : "none";
}

TEST_F(Definitions, RanksAreFoundByExperienceAndByNeighbour) {
    RankData ranks;
    EXPECT_EQ(IdOf(ranks.GetByXp(0)), "none");
    ranks.Load({{.Id = "a", .XpNeeded = 50},
                {.Id = "B", .XpNeeded = 100, .Major = true},
                {.Id = "c", .XpNeeded = 100},
                {.Id = "D", .XpNeeded = 250, .Major = true}});

    // Each text lists the rank, its next, its next major and its previous major. At 100 both B and
    // c qualify and the later one wins. D counts as its own previous major, and without a rank the
    // previous major is the last major one, D.
    for (const auto& [xp, around] : std::map<int, std::string>{
             {49, "none none none D"}, {99, "a B B none"}, {100, "c D D B"}, {9999, "D none none D"}}) {
        const Rank* const rank = ranks.GetByXp(xp);
        EXPECT_EQ(fmt::format("{} {} {} {}", IdOf(rank), IdOf(ranks.GetNext(rank)), IdOf(ranks.GetNextMajor(rank)),
                              IdOf(ranks.GetPrevMajor(rank))),
                  around);
    }
}

TEST_F(Definitions, UpgradesAddUpToTheLevelReached) {
    AircraftData data;
    data.Load(Json::Parse<OrderedMap<std::string, Aircraft>>(R"({
        "fast": {"BaseAttributes": {"Speed": 900, "FirePower": -1}},
        "tough": {"BaseAttributes": {"Durability": 10, "Speed": 100, "FirePower": -2}, "Upgrades": {"cockpit": [
            {"Level": 1, "AttributesIncrement": {"DurabilityIncrease": 1}},
            {"Level": 2, "AttributesIncrement": {"DurabilityIncrease": 2, "SpeedIncrease": 100, "AttackIncrease": 1}}]}}
    })"));
    const Aircraft& tough = *data.GetAircraftById("tough");

    // Base durability 10 plus 1 for level 1 gives 11. The next check leaves the base out: levels 1
    // and 2 add 1 + 2 = 3.
    EXPECT_EQ(tough.GetCurrentLevelAttributes({{"cockpit", 1}}).Durability, 11);
    EXPECT_EQ(tough.GetUpgradedAttributes({{"cockpit", 2}}).Durability, 3);
    EXPECT_EQ(tough.GetNextLevelUpgradeModifiers("cockpit", 1).FirePower, 1);
    // Level 2 is the top of this ladder, so there is no next step and the modifiers are zero.
    EXPECT_EQ(tough.GetNextLevelUpgradeModifiers("cockpit", 2).Durability, 0);
    EXPECT_THROW(tough.GetUpgradedAttributes({}), std::out_of_range);
    // Durability peaks at 10 + 1 + 2 = 13 on the upgraded "tough", speed at 900 on "fast".
    // FirePower gets no higher than -1 on either, and the expected record keeps its default for
    // it.
    EXPECT_EQ(Json::ToText(data.GetAttributesMaxValues()),
              Json::ToText(AircraftAttributes{.Durability = 13, .Speed = 900}));

    // The clamp grows in proportion to speed: level 2 raises it from 100 to 200, which doubles the
    // result.
    EXPECT_FLOAT_EQ(tough.BaseAttributes.ThrustClamp(), 0.6536843f);
    EXPECT_FLOAT_EQ(tough.GetCurrentLevelAttributes({{"cockpit", 2}}).ThrustClamp(), 2 * 0.6536843f);
}

TEST_F(Definitions, UpgradeIdsNeedThreePiecesAndALevel) {
    for (const char* id : {"a6:wings:3", "a6:wings: +3 ", "a6:wings:3:extra"}) {
        const auto info = AircraftUpgradeInfo::BuildAircraftUpgradeInfoFromId(id).value();
        EXPECT_EQ(fmt::format("{} {} {}", info.AircraftId, info.AircraftPart, info.Level), "a6 wings 3");
    }
    // 4294967299 is 2^32 + 3. Cut down to 32 bits it would pass for level 3, so a level out of
    // range has to be refused.
    for (const char* id : {"", "a6:wings", "a6:wings:x", "a6:wings:4294967299"}) {
        EXPECT_FALSE(AircraftUpgradeInfo::BuildAircraftUpgradeInfoFromId(id)) << id;
    }
}

TEST_F(Definitions, TheTwoKindsOfPricePreferDifferentCurrencies) {
    // With both currencies set, PurchaseInfo picks soft and Price picks hard. With neither set,
    // each answers with the opposite one.
    EXPECT_EQ((PurchaseInfo{.Soft = 30, .Hard = 50}.Type()), "soft");
    EXPECT_EQ(PurchaseInfo().Type(), "hard");
    EXPECT_EQ((Price{.Hard = 5, .Soft = 7}.Currency().Type), "hard");
    EXPECT_EQ(Price().Currency().Type, "soft");
}

TEST_F(Definitions, TheGamesLaddersAreWellFormed) {
    for (const auto& [id, aircraft] : Content::Tuning().Aircrafts().Aircrafts()) {
        EXPECT_EQ(aircraft.Id, id);
        EXPECT_EQ(aircraft.Upgrades.size(), 5u);
        for (const auto& [part, ladder] : aircraft.Upgrades) {
            for (int level = 1; const AircraftPartUpgrade& upgrade : ladder) {
                EXPECT_EQ(upgrade.Name, fmt::format("{}:{}:{}", id, part, level));
                // The increment sits in the last use of level, so the name above is compared with
                // the same number. Levels must run 1, 2, 3 without gaps.
                EXPECT_EQ(upgrade.Level, level++);
            }
        }
    }

    Content::RegisterRankBadges();
    const auto& ranks = Content::Tuning().Ranks().Ranks();
    EXPECT_TRUE(ranks.front().XpNeeded == 0 && ranks.front().Major);
    EXPECT_TRUE(std::ranges::is_sorted(ranks, {}, &Rank::XpNeeded));
    for (const Rank& rank : ranks) {
        EXPECT_EQ(std::ranges::count(ranks, rank.Id, &Rank::Id), 1);
        EXPECT_GT(rank.Sprite().Size().x, 0) << rank.Id;
    }
}

TEST_F(Definitions, ANewPlayerUpgradesAtOnceAndEarnsAnAircraftInAboutTenMatches) {
    const RemoteConfigCollection& tuning = Content::Tuning();
    int64_t coins = Json::Parse<NewPlayer>(ContentFiles::Read("tuning/new_player.json")).SoftCurrency;

    const auto first = tuning.Aircrafts().Aircrafts().begin();
    for (const auto& [part, ladder] : first->second.Upgrades) {
        // Levels start at 1, so index 1 is the step to level 2. Each part is held against the full
        // purse by itself, not against the sum of all parts.
        EXPECT_LE(ladder.at(1).PurchaseInfo.Soft, coins);
        EXPECT_LE(ladder.at(1).PurchaseInfo.DeliverTime, 60);
    }

    const int64_t missing = std::next(first)->second.PurchaseInfo.Soft - coins;
    // The cast keeps the fraction that integer division would drop. Between 8 and 12 finished
    // matches must cover the gap.
    EXPECT_NEAR(double(missing) / tuning.Scores().RemoteConfig().MatchFinishedSoftCurrencyReward, 10, 2);
}

}  // namespace
}  // namespace Testing

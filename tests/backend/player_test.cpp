/*
 * Plays an account through purchases, deliveries, skips, fuel, matches and renames against a small
 * rule set of its own, and checks the balances and refusal codes that come out. What happened
 * before is kept in one `account`; each step builds a fresh `Player` on it for a chosen second, so
 * time passes only as the test says. Expected refusals go through `CodeOf`, which puts the account
 * back afterwards, while direct calls leave their changes for the next line. The last test needs
 * no account and checks which names are valid.
 */
#include "backend/rules/player.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backend/rules/names.h"
#include "backend/rules/refusal.h"

namespace Backend {
namespace {

// The numbers are chosen to sit at the edges the tests need: "dear" costs 1001 where a new player
// has 1000, and "wings" has three levels where "turbo" has two. Changing one of them shifts the
// expected balances further down.
constexpr char Rules[] = R"({
    "aircrafts": {
        "first": {"Upgrades": {
            "wings": [{}, {"PurchaseInfo": {"Soft": 100, "Hard": 1, "DeliverTime": 900}}, {}],
            "turbo": [{}, {}]}},
        "dear": {"PurchaseInfo": {"Soft": 1001}, "Upgrades": {"wings": [{}, {}]}}},
    "ranks": [{"XpNeeded": 0}, {"XpNeeded": 100, "HardCurrencyReward": 1},
              {"XpNeeded": 200, "HardCurrencyReward": 7, "SoftCurrencyReward": 70}],
    "energy": {"MaxCharges": 5, "ChargesPerMatch": 2, "FreeRechargeDurationSeconds": 60,
               "RefillPurchaseInfo": {"Soft": 30}},
    "purchasables": {"DirectPurchases": {"name.change": {"Price": {"Hard": 25}}}},
    "skip_delivery_costs": [{"TimeSec": 600, "CostSeconds": 0.1}, {"TimeSec": 60, "CostSeconds": 0.5},
                            {"TimeSec": 0, "CostSeconds": 1}],
    "scores": {"MatchFinishedSoftCurrencyReward": 50},
    "new_player": {"SoftCurrency": 1000, "HardCurrency": 501, "Aircraft": "first"}})";

class PlayerTest : public testing::Test {
protected:
    PlayerTest() { At(0).Enlist("FR"); }

    // Second 0 is 1'000'000 ms, not zero, so that tests can name small offsets. The player works
    // on the fixture's account, so what it changes is still there for the next call.
    Player At(double seconds) { return {account, definitions, static_cast<UnixMs>(1'000'000 + 1000 * seconds)}; }

    /// The code with which an operation is refused, tried on a copy of the account.
    template <class Operation, class... Args>
    std::string CodeOf(double seconds, Operation operation, const Args&... args) {
        // The account is put back whether the operation was refused or went through, so a row of
        // these calls can't influence one another. An empty code means that nothing was refused.
        // Only a `Refusal` is caught; any other exception ends the test.
        const Account before = account;
        std::string code;
        try {
            std::invoke(operation, At(seconds), args...);
        } catch (const Refusal& refusal) {
            code = refusal.Code();
        }
        account = before;
        return code;
    }

    const Definitions definitions = Engine::Json::Parse<Definitions>(Rules);
    Account account{.id = "me"};
};

TEST_F(PlayerTest, BuysOnlyTheNextLevelOfAnOwnedAircraft) {
    // The aircraft "first" starts with its wings at level 1, so only level 2 can be bought. Level
    // 1 is already there and level 3 skips one, both a conflict; levels 0 and 4 and the part
    // "tail" are not in the rules. An aircraft that is not owned gives 403, and an id that is not
    // exactly name, part and plain number gives 400.
    const std::pair<std::string, std::string> cases[] = {
        {"first:wings:2", ""},        {"first:wings:1", "AV-409"},  {"first:wings:3", "AV-409"},
        {"first:wings:4", "AV-404"},  {"first:wings:0", "AV-404"},  {"first:tail:2", "AV-404"},
        {"none:wings:2", "AV-404"},   {"dear:wings:2", "AV-403"},   {"first:wings", "AV-400"},
        {"first:wings:+2", "AV-400"}, {"first:wings:2:", "AV-400"},
    };
    for (const auto& [id, code] : cases) EXPECT_EQ(CodeOf(0, &Player::PurchaseUpgrade, id), code) << id;

    EXPECT_EQ(CodeOf(0, &Player::PurchaseAircraft, "first"), "AV-409");
    EXPECT_EQ(CodeOf(0, &Player::PurchaseAircraft, "dear"), "AV-CURR-000");
    EXPECT_EQ(CodeOf(0, &Player::SelectAircraft, "dear"), "AV-403");
}

TEST_F(PlayerTest, APartIsFittedOnceAndOnlyWhenItHasArrived) {
    // Paid at once: 1000 - 100 soft and 501 - 1 hard. The level stays 1 until the part is claimed.
    At(0).PurchaseUpgrade("first:wings:2");
    EXPECT_EQ(account.softCurrency, 900);
    EXPECT_EQ(account.hardCurrency, 500);
    EXPECT_EQ(account.aircraft[0].levels["wings"], 1);

    // One part on its way keeps even a different part of the same aircraft from being bought. The
    // claim is due after 900 seconds, yet it passes at 899 and not at 897, so a client whose clock
    // runs slightly ahead is not turned away.
    EXPECT_EQ(CodeOf(1, &Player::PurchaseUpgrade, "first:turbo:2"), "AV-409");
    EXPECT_EQ(CodeOf(897, &Player::ClaimUpgrade, "first:wings:2"), "AV-409");
    EXPECT_EQ(CodeOf(900, &Player::ClaimUpgrade, "first:wings:3"), "AV-409");
    EXPECT_EQ(At(899).ClaimUpgrade("first:wings:2").levels.at("wings"), 2);
    // The part was fitted a line above, so a second claim finds nothing waiting.
    EXPECT_EQ(CodeOf(900, &Player::ClaimUpgrade, "first:wings:2"), "AV-409");
}

TEST_F(PlayerTest, SkippingCostsWhatTheGameShowsWithSlackForItsClock) {
    At(0).PurchaseUpgrade("first:wings:2");
    const Account waiting = account;
    const struct {
        double at;
        // Each remaining second costs the rate of its own tier. With 900 left that is 300 * 0.1 +
        // 540 * 0.5 + 60 * 1 = 360, and 500 - 360 = 140. With 30 left the price is 30, but a
        // balance of 28 is accepted and emptied; after the delivery time it is free.
        int balance, left;
    } cases[] = {{0, 500, 140}, {869.5, 500, 470}, {870, 28, 0}, {2000, 0, 0}};
    for (const auto& each : cases) {
        account = waiting;
        account.hardCurrency = each.balance;
        EXPECT_EQ(At(each.at).SkipDelivery("first:wings:2").levels.at("wings"), 2);
        EXPECT_EQ(account.hardCurrency, each.left) << each.at;
    }

    account = waiting;
    // One less than the 28 that still passed at this second, which fixes the slack at two seconds'
    // worth.
    account.hardCurrency = 27;
    EXPECT_EQ(CodeOf(870, &Player::SkipDelivery, "first:wings:2"), "AV-CURR-000");
}

TEST_F(PlayerTest, FuelRechargesFromTheFirstMatchUntilTheTankIsFull) {
    // The tank goes from 5 to 3 and starts to recharge at 100; the second match leaves 1 and does
    // not restart that clock. The next charge is due at 160, and a match needs 2.
    At(100).EnterMatch();
    At(130).EnterMatch();
    EXPECT_EQ(CodeOf(157, &Player::RequireFuelForMatch), "AV-ENRG-000");
    EXPECT_EQ(CodeOf(159, &Player::RequireFuelForMatch), "");

    EXPECT_EQ(At(159).State().fuel, 1);
    EXPECT_EQ(At(50).State().fuel, 1) << "a clock that was set back takes nothing away";
    // 130 seconds after 100 make two whole charges, 1 + 2 = 3. The start moves on by exactly those
    // two minutes, to 220, so the 10 seconds left over still count.
    EXPECT_EQ(At(230).State().fuel, 3);
    EXPECT_EQ(account.rechargingSince, At(220).Now());
    EXPECT_EQ(At(1e9).State().fuel, 5);
    // A full tank has no running recharge, or time spent full would count towards a later charge.
    EXPECT_EQ(account.rechargingSince, std::nullopt);

    At(1e9).EnterMatch();
    At(1e9).BuyRefill();
    EXPECT_EQ(account.fuel, 5);
    EXPECT_EQ(account.softCurrency, 970);
}

TEST_F(PlayerTest, ARankUpPaysTheRankReachedAndFillsTheTank) {
    At(0).EnterMatch();
    At(1).EndMatch({.privateId = "me", .xpGain = 99, .softCurrencyGain = 50});
    EXPECT_THAT(std::tie(account.fuel, account.hardCurrency, account.softCurrency), testing::FieldsAre(3, 501, 1050));

    // 99 + 101 = 200 XP jumps past the rank at 100 straight to the one at 200. Only the rank
    // reached pays, 7 hard and 70 soft, without the 1 of the rank passed over.
    At(2).EnterMatch();
    At(3).EndMatch({.hasWon = true, .privateId = "me", .xpGain = 101});
    EXPECT_THAT(std::tie(account.fuel, account.hardCurrency, account.softCurrency), testing::FieldsAre(5, 508, 1120));
    EXPECT_THAT(std::tie(account.xp, account.wins, account.losses), testing::FieldsAre(200, 1, 1));
}

TEST_F(PlayerTest, AResultSentAgainCountsOnceEvenWhenAnotherMatchAwaitsOne) {
    const MatchResult first{.privateId = "me", .xpGain = 10, .softCurrencyGain = 50, .resultId = "a-1"};
    At(0).EnterMatch();
    At(1).EndMatch(first);
    At(2).EnterMatch();
    EXPECT_EQ(CodeOf(3, &Player::EndMatch, first), "AV-409") << "its reply was lost, and the next match awaits one";
    At(3).EndMatch({.privateId = "me", .xpGain = 5, .resultId = "a-2"});
    EXPECT_THAT(std::tie(account.xp, account.softCurrency, account.losses), testing::FieldsAre(15, 1050, 2));

    // Only the latest are remembered, and without an id a result is counted as before.
    for (int match = 3; match < 20; ++match) {
        // These matches take far more than the five charges of a tank within seconds, so the loop
        // relies on `EnterMatch` not asking for fuel; `RequireFuelForMatch` does that.
        At(match).EnterMatch();
        At(match).EndMatch({.privateId = "me", .resultId = fmt::format("a-{}", match)});
    }
    // Nineteen results with an id have been counted by now, and the three oldest ids have dropped
    // out.
    EXPECT_EQ(account.countedResults.size(), 16);
    EXPECT_EQ(account.countedResults.back(), "a-19");
    At(20).EnterMatch();
    At(20).EndMatch({.privateId = "me"});

    At(21).EnterMatch();
    for (const std::string& id : {std::string(65, 'a'), std::string("a b"), std::string("ä")}) {
        EXPECT_EQ(CodeOf(21, &Player::EndMatch, MatchResult{.privateId = "me", .resultId = id}), "AV-400") << id;
    }
    EXPECT_EQ(CodeOf(21, &Player::EndMatch, MatchResult{.privateId = "you", .resultId = "a-21"}), "AV-403");
}

TEST_F(PlayerTest, RefusesGainsThatNoMatchPays) {
    At(0).EnterMatch();
    // Each gain is tried alone, and 51 is one more than the 50 that the rules pay for a finished
    // match.
    for (const MatchResult& result :
         {MatchResult{.xpGain = 1'000'000}, {.hardCurrencyGain = 1}, {.softCurrencyGain = 51}}) {
        EXPECT_EQ(CodeOf(1, &Player::RequirePlausible, result), "AV-403");
    }
    EXPECT_EQ(CodeOf(1, &Player::EndMatch, MatchResult{.privateId = "me", .xpGain = -1}), "AV-400");
}

TEST_F(PlayerTest, TheThirdNameIsPaidFor) {
    // Repeating "One" is not a change: with "Two" and the paid "Three" the count ends at 3. The
    // paid change costs 25, and 501 - 25 = 476.
    for (const char* name : {"One", "One", "Two"}) At(0).ChangeName(name);
    EXPECT_EQ(CodeOf(0, &Player::ChangeName, "Three"), "AV-403");
    At(0).PurchaseNameChange("Three");
    EXPECT_THAT(std::tie(account.name, account.nameChanges, account.hardCurrency), testing::FieldsAre("Three", 3, 476));
}

TEST(Names, AreWhatThePopupLetsThrough) {
    // The length runs from 3 to 12 in UTF-16 units, not in bytes or characters: the six ideographs
    // at the end take two units each, 12 in all, and one more letter below makes 13.
    for (const char* name : {"Ann", "   ", "a_b#c.d-e 12", "Жанна", "नमस्ते", "𠀀𠀁𠀂𠀃𠀄𠀅"}) {
        EXPECT_TRUE(IsValidName(name)) << name;
    }
    for (const char* name : {"Al", "thirteen_long", "a:b", "<b>x</b>", "ab\xFF", "𠀀𠀁𠀂𠀃𠀄𠀅a"}) {
        EXPECT_FALSE(IsValidName(name)) << name;
    }
}

}  // namespace
}  // namespace Backend

/*
 * Checks the text and order of the parameters that game events carry when they reach a logger. The
 * fixture connects a recorder to the general analytics module, then starts the game's own
 * analytics on a set of player caches. An event sent through the game's analytics ends up as one
 * line in the recorder, and the tests compare those lines. The player's id comes from the caches,
 * so it is there just as long as they are.
 */
#include "app/data/tick_system.h"
#include "content/tuning/tuning.h"
#include "engine/core/system_info.h"
#include "metagame/caches/metagame_cache_collection.h"
#include "metagame/match/match_data.h"
#include "services/analytics/analytics.h"
#include "services/analytics/analytics_logger.h"
#include "services/game_analytics/analytics.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Aerovant;
using DataRetrieval::Analytics;
using testing::ElementsAre;
using testing::HasSubstr;

struct Recorder : Orlo::Modules::AnalyticsModule::IAnalyticsLogger {
    void LogEvent(const std::string& eventId, const Orlo::TextMap& parameters, bool oneTime) override {
        // The reference stays good while the parameters are appended, because nothing else is
        // added to the list in between. The "once" prefix makes the one-time flag visible in the
        // comparison.
        std::string& line = lines.emplace_back(oneTime ? "once " + eventId : eventId);
        for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, value);
    }

    std::vector<std::string> lines;
};

class GameAnalyticsTest : public WorldTest {
protected:
    GameAnalyticsTest() {
        Orlo::Modules::Analytics::Initialize();
        // The recorder is connected before the game's analytics start, so that an event sent from
        // then on can reach it.
        Orlo::Modules::Analytics::AddLogger(sent);
        caches.emplace(Content::Tuning(), NewObject().Add<Core::TickSystem>());
        caches->Player().SetPlayerId("p1");
        Analytics::Initialize(*caches, Content::Tuning());
    }

    std::shared_ptr<Recorder> sent = std::make_shared<Recorder>();
    // Optional, so that the constructor can build the caches after the general module is up, and a
    // test can end the session by dropping them.
    std::optional<Metagame::MetagameCacheCollection> caches;
    Analytics& analytics = Analytics::Instance();
};

TEST_F(GameAnalyticsTest, EventsNameThePlayerWhileTheSessionLasts) {
    analytics.MatchFound("i", {"host", 8080, 1, {{"Ann", "BR", 1200}, {"Bob", "US", 40}}});
    analytics.MatchResults("i", true, "defend", false, 900, true, 1, 2, 3, 4, 5);
    analytics.OnboardingStepCompleted("Hangar");
    // An event that brings its own PlayerId keeps it: the line must read "other" and hold no
    // second id.
    analytics.LogEvent("Own", {{"PlayerId", "other"}});
    // With the caches gone, the next event must still be sent, only without a PlayerId.
    caches.reset();
    analytics.RequestedPracticeMatch("attack");

    EXPECT_THAT(
        sent->lines,
        ElementsAre("MatchFound InteractionId=i Players=Ann:BR:1200|Bob:US:40 PlayerIndex=1 "
                    "RoomAddress=host:8080 PlayerId=p1",
                    "MatchResults InteractionId=i Type=online PlayerTeam=defend PlayerWon=False PlayerScore=900 "
                    "ScoredFirstKill=True Kills=1 Deaths=2 TargetsDestroyed=3 MaxStreak=4 KillAssists=5 PlayerId=p1",
                    "once OnboardingStepCompleted OnboardingStep=Hangar PlayerId=p1", "Own PlayerId=other",
                    "RequestedMatch Type=offline GameMode=Practice-attack"));
}

TEST_F(GameAnalyticsTest, ReportsThePlayerAndTheDevice) {
    // Five thousand million does not fit in 32 bits, so a narrower type on the way to the report
    // would show.
    caches->Player().SetHardCurrency(5'000'000'000);
    caches->Energy().SetCharges(2);
    // The flag marks kestrel as the current aircraft, though tempest comes first in the list.
    caches->Aircrafts().SetOwnedAircrafts({{"a", "tempest"}, {"b", "kestrel", true, {{"cockpit", 2}, {"wings", 1}}}});
    SystemInfo::Graphics::Get().textureFormats = {SystemInfo::TextureFormat::DXT5, SystemInfo::TextureFormat::R8};
    analytics.SendPlayerStatus();
    analytics.SendDeviceSettings();

    EXPECT_THAT(sent->lines,
                ElementsAre("PlayerStatus PlayerId=p1 HardBalance=5000000000 SoftBalance=0 XpPoints=0 RankId=cdt1 "
                            "NumberOfMatches=0 Fuel=2 AmountOfAircrafts=2 CurrentAircraft=kestrel "
                            "CurrentAircraftUpgrades=cockpit:2|wings:1 MaxAircraftTier=3 CurrentAircraftTier=1",
                            HasSubstr(" supportedTextureFormat=R8,DXT5 supportedRenderTextureFormat= ")));
}

}  // namespace
}  // namespace Testing

/*
 * Checks the daily leaderboard: scores sent to a local backend and read back, the board's name,
 * which follows the date, and the ordinal shown in a member's row. The backend test points the
 * current client settings at its own server first, because the ranking calls are static and are
 * given no address.
 */
#include "metagame/ranking/ranking_client.h"
#include "metagame/ranking/ranking_member_view.h"
#include "platform/client_settings.h"
#include "tests/metagame/metagame_fixture.h"
#include "tests/support/local_backend.h"

namespace Testing {
namespace {

using namespace std::chrono;
using Leaderboard = MetagameTest;

TEST_F(Leaderboard, ScoresComeBackInOrderUnderAnyName) {
    const LocalBackend backend;
    Platform::ClientSettings& settings = Platform::ClientSettings::Current();
    settings = Platform::ClientSettings::Load(backend.SettingsFile());
    // The lower score goes in first, so the order read back cannot be the order of arrival. The
    // accent, the space and the `#` must return unchanged.
    Await(RankingClient::SubmitScore("p1", "Zoë #1", 30));
    Await(RankingClient::SubmitScore("p2", "Bo", 70));

    EXPECT_THAT(Await(RankingClient::GetTop()), testing::ElementsAre(Member{"Bo", 1, 70}, Member{"Zoë #1", 2, 30}));

    // `settings` refers to the current settings themselves, so the next calls already use the
    // wrong password.
    settings.leaderboard.password = "wrong";
    EXPECT_THROW(Await(RankingClient::GetTop()), std::runtime_error);
    EXPECT_THROW(Await(RankingClient::SubmitScore("p1", "Ann", 1)), std::runtime_error);
}

TEST(LeaderboardName, ChangesAtMidnight) {
    // The last second of 28 February in a leap year. The clock reads `now` by reference, so adding
    // one second moves the name to the 29th, whose end is 1 March.
    DateTime now = sys_days(2024y / February / 29) - 1s;
    const World world({.deviceClock = [&] { return now; }});
    EXPECT_EQ(RankingClient::Leaderboard(), "daily-from20240228to20240229");
    now += 1s;
    EXPECT_EQ(RankingClient::Leaderboard(), "daily-from20240229to20240301");
}

TEST_F(Leaderboard, PositionsAreOrdinals) {
    auto& row = NewObject().Add<RankingMemberView>();
    row.positionText = NewObject().Add<Ui::Text>();
    // `stoi` stops at the first letter, so each text gives both the number and the expected
    // result. 11, 13 and 112 take "th" despite their last digit, while 21, 22 and 93 follow it.
    for (const char* ordinal : {"0th", "1st", "2nd", "3rd", "4th", "11th", "13th", "21st", "22nd", "93rd", "112th"}) {
        row.SetPosition(std::stoi(ordinal));
        EXPECT_EQ(row.positionText->Value(), ordinal);
    }
}

}  // namespace
}  // namespace Testing

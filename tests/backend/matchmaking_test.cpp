/*
 * Follows players from the search for a match to its reported result, with a real backend that
 * starts rooms as child processes. Pilots search and receive the match as a pushed frame, Play
 * joins the room it names, and the rooms themselves are watched through /proc. Fuel, experience
 * and error codes show what a match cost and whether its result counted.
 */
#include <csignal>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "matchnet/client/client.h"
#include "matchnet/models/room_args.h"
#include "tests/support/child_process.h"
#include "tests/support/local_backend.h"
#include "tests/support/wire/game_connection.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

namespace Routes = protos::Routes;
using testing::ElementsAre;
using testing::IsEmpty;

struct Match {
    struct Member {
        std::string Name;
        JSON_FIELDS(Name)
    };

    std::string Host;
    int Port = 0;
    // No valid index, so a push without this field cannot pass for the first player.
    int PlayerIndex = -1;
    std::vector<Member> Players;
    JSON_FIELDS(Host, Port, PlayerIndex, Players)
};

// The credentials member creates the account after the base class has connected and before the
// constructor body runs, so the name change already acts on the new account.
struct Pilot : GameConnection {
    Pilot(const LocalBackend& backend, const std::string& name) : GameConnection(backend.Port()) {
        Ask(Routes::ChangeName, fmt::format(R"({{"name": "{}"}})", name));
    }

    void Search() { EXPECT_EQ(Ask(Routes::FindMatch).error, ""); }
    // Logs in again on the same connection, since the login reply carries the current charges.
    int Fuel() { return LogIn(credentials).playerenergy().charges(); }

    Match AwaitMatch() {
        const Frame push = Socket().Receive().value();
        EXPECT_EQ(push.route, Routes::MatchFound);
        return Json::Parse<Match>(push.body);
    }

    std::string Report(const std::string& playerId) {
        return Ask(Routes::EndMatch, fmt::format(R"({{"hasWon": true, "privateId": "{}", "xpGain": 10}})", playerId))
            .error;
    }

    Credentials credentials = CreateAccount();
};

// Pays for exactly two matches, so a third search shows whether the first two were charged.
constexpr char TwoMatchesOfFuel[] =
    R"({"energy": {"MaxCharges": 2, "ChargesPerMatch": 1, "FreeRechargeDurationSeconds": 0}})";

/// What the kernel says of a process after its name: its state, its parent and so on. Empty when it is gone.
std::string StatusOf(const std::filesystem::path& process) try {
    const std::string status = Files::Read(process / "stat").value_or(") ");
    // The name is in brackets and may hold spaces or brackets itself, so the last one marks its
    // end: "42 (a (b)) S 7" gives "S 7". The fallback ") " gives an empty string.
    return status.substr(status.rfind(')') + 2);
} catch (const std::exception&) {
    return "";
}

bool IsAlive(int process) {
    const std::string status = StatusOf(fmt::format("/proc/{}", process));
    // A zombie has already exited and only waits for its parent to collect it, so it counts as
    // dead.
    return !status.empty() && status[0] != 'Z';
}

std::vector<int> RoomsOf(const LocalBackend& backend) {
    std::vector<int> rooms;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        // The status starts with a one-letter state and the parent's id, as in "S 7 ", so only a
        // match at position 1 is the parent; the same number further on is another field. Entries
        // that are not processes give an empty status and never match.
        if (StatusOf(entry).find(fmt::format(" {} ", backend.Process().Id())) == 1) {
            rooms.push_back(std::stoi(entry.path().filename()));
        }
    }
    return rooms;
}

class MatchmakingTest : public WorldTest {
protected:
    /// Joins the match's room, waits for the start and leaves.
    void Play(const Match& match) {
        using namespace Aerovant::Networking;
        Client& client = NewObject().Add<Client>();
        const auto connecting = client.Connect(match.Host, match.Port);
        ASSERT_TRUE(WaitUntil([&] { return connecting.IsDone(); }));

        std::string heard;
        const Scope listening;
        // Added before Ready is sent, so that the room's Start cannot arrive unheard.
        client.OnReceive.Add(listening,
                             [&](auto&, ByteView bytes, auto) { heard = Rpc::Deserialize<Rpc>(bytes).Route; });
        const Rpc ready(RoomRoutes::Ready, 0, Rpc::Serialize(ReadyArgs(match.PlayerIndex)));
        client.Send(Rpc::Serialize(ready), Platform::DeliveryKind::ReliableUnordered);
        ASSERT_TRUE(WaitUntil([&] { return heard == RoomRoutes::Start; }));
        client.Disconnect();
    }
};

TEST_F(MatchmakingTest, ThoseStillSearchingShareAMatchAndPayForIt) {
    const LocalBackend backend({.tuning = TwoMatchesOfFuel, .matchSize = 2});
    Pilot ann(backend, "Ann"), bob(backend, "Bob"), canceller(backend, "Canceller"), leaver(backend, "Leaver");
    canceller.Search();
    // One player cancels and one disconnects. If either still held a place, Ann would be matched
    // with them and not with Bob.
    canceller.Ask(Routes::CancelMatchmaking);
    leaver.Search();
    leaver.Socket().Finish();
    ann.Search();
    // A repeated search must not take the second place in a match of two.
    ann.Search();
    bob.Search();

    const Match anns = ann.AwaitMatch(), bobs = bob.AwaitMatch();
    EXPECT_THAT(anns.Players, ElementsAre(testing::FieldsAre("Ann"), testing::FieldsAre("Bob")));
    EXPECT_THAT(std::tie(anns.PlayerIndex, bobs.PlayerIndex, bobs.Port), testing::FieldsAre(0, 1, anns.Port));
    // Ann and Bob paid one charge each, and the cancelled search cost nothing.
    EXPECT_THAT((std::array{ann.Fuel(), bob.Fuel(), canceller.Fuel()}), ElementsAre(1, 1, 2));
}

TEST_F(MatchmakingTest, AResultCountsOnceAndOnlyForAMatchThatWasGiven) {
    // Six places but only 50 ms of gathering, so Ann's match starts with her alone.
    LocalBackend backend({.tuning = TwoMatchesOfFuel, .matchSize = 6, .gatherMs = 50});
    Pilot ann(backend, "Ann"), bob(backend, "Bob");
    EXPECT_EQ(ann.Report(ann.credentials.id), "AV-409");

    ann.Search();
    EXPECT_EQ(ann.AwaitMatch().Players.size(), 1);
    EXPECT_EQ(bob.Report(ann.credentials.id), "AV-403");
    EXPECT_EQ(ann.Report(ann.credentials.id), "");
    EXPECT_EQ(ann.Report(ann.credentials.id), "AV-409");

    // The second match takes the last charge, so the next search is refused. Its result is left
    // unreported until after the restart.
    ann.Search();
    ann.AwaitMatch();
    EXPECT_EQ(ann.Ask(Routes::FindMatch).error, "AV-ENRG-000");

    backend.Restart();
    Pilot again(backend, "Again");
    again.LogIn(ann.credentials);
    EXPECT_EQ(again.Report(ann.credentials.id), "") << "a match outlasts the backend that gave it";
    // Two results of 10 each: the repeated report added nothing.
    EXPECT_EQ(again.LogIn(ann.credentials).playerxp(), 20);
}

TEST_F(MatchmakingTest, WithNoRoomToBeHadTheSearchTimesOutForFree) {
    const LocalBackend backend({.tuning = TwoMatchesOfFuel, .maxRooms = 0});
    Pilot ann(backend, "Ann");
    ann.Search();
    EXPECT_EQ(ann.Socket().Receive().value().route, Routes::MatchTimeout);
    EXPECT_EQ(ann.Fuel(), 2);
    EXPECT_THAT(RoomsOf(backend), IsEmpty());
}

TEST_F(MatchmakingTest, RoomsAreReusedReplacedAndStoppedWithTheBackend) {
    // Held in an optional so that the test can destroy the backend before it ends and look at the
    // rooms afterwards.
    std::optional<LocalBackend> backend(std::in_place, BackendOptions{.maxRooms = 1});
    Pilot ann(*backend, "Ann"), bob(*backend, "Bob");
    ann.Search();
    const Match first = ann.AwaitMatch();
    const std::vector<int> rooms = RoomsOf(*backend);
    ASSERT_EQ(rooms.size(), 1);

    // The only room is taken by Ann's match, so Bob's search has to wait until Play has joined and
    // left it.
    bob.Search();
    Play(first);
    Play(bob.AwaitMatch());
    ann.Search();
    ann.AwaitMatch();
    // The same process id means that the room was used again and not started anew.
    EXPECT_EQ(RoomsOf(*backend), rooms);

    kill(rooms[0], SIGKILL);
    bob.Search();
    Play(bob.AwaitMatch());
    const int replacement = RoomsOf(*backend).at(0);
    EXPECT_NE(replacement, rooms[0]);

    backend.reset();
    // Destroying the backend must already have stopped the room, so there is no waiting here.
    EXPECT_FALSE(IsAlive(replacement));
}

TEST_F(MatchmakingTest, AnEmptyRoomDoesNotOutliveAKilledBackend) {
    LocalBackend backend;
    Pilot ann(backend, "Ann");
    ann.Search();
    ann.AwaitMatch();
    const int room = RoomsOf(backend).at(0);
    backend.Restart();
    // Nobody ever joined this room, so no player leaving can end it. It takes a moment to go,
    // hence the wait.
    EXPECT_TRUE(WaitUntil([&] { return !IsAlive(room); }));
}

}  // namespace
}  // namespace Testing

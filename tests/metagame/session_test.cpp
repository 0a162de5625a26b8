/*
 * Tests the client, its request queue and its error rules with no network under them: a test makes
 * a call, then plays the server's part through `ScriptedServer`, whose answers go to the request
 * sent last. The fixture is already connected when a test body starts, so its notices begin with
 * "connected". Outcomes read straight after an answer come within the same call, while `Step`,
 * `Await` and `WaitUntil` let the main queue take its turns first.
 */
#include "metagame/session/network_utils.h"
#include "tests/metagame/scripted_server.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using NetworkEvent = ScriptedServer::NetworkEvent;
using ClientState = ScriptedServer::ClientState;
using Numbers = std::map<std::string, int>;

class Session : public ScriptedSessionTest {
protected:
    // The request has no body. With `shouldHandleError` set, a critical error also ends the
    // connection; without it, the caller just gets the error and the queue goes on.
    Task<Outcome<Numbers>> Enqueue(const std::string& route, bool shouldHandleError = true) {
        const BodySource noBody = []() -> Task<Velora::Body> { co_return nullptr; };
        return game.queue.Request<Numbers>(route, {shouldHandleError}, noBody)->GetAwaitable();
    }
};

TEST_F(Session, HandshakeNamesTheDeviceButNotItsAdvertisingId) {
    EXPECT_THAT(server->handshakes, ElementsAre(R"({"fiu":"first","bundleId":"bundle","deviceType":"bench",)"
                                                R"("language":"pt","osVersion":"12","region":"PT"})"));
}

TEST_F(Session, ReportsFailureOnlyAfterTheLastRetry) {
    const auto unreachable = std::make_shared<ScriptedServer>();
    ClientStack patient(config, ticks, 3250, unreachable, 2);
    patient.client.Connect();
    // The first try and 2 retries make three handshakes. The third failure gives the notice, and
    // the last two must add neither a handshake nor a notice.
    for (int i = 0; i < 5; ++i) unreachable->Report(NetworkEvent::FailToConnect, ClientState::Inited);

    EXPECT_EQ(unreachable->handshakes.size(), 3u);
    EXPECT_THAT(patient.notices, ElementsAre("failed"));
}

// The notice may end the caller, so it comes in a later turn of the main queue, as the library's own events do.
TEST_F(Session, AConnectionThatTheLibraryRefusesAtOnceIsAFailedAttempt) {
    const auto refusing = std::make_shared<ScriptedServer>();
    refusing->refusesConnections = true;
    ClientStack patient(config, ticks, 3250, refusing, 2);
    for (const auto& attempt : {&IMetagameClient::Connect, &IMetagameClient::Reconnect}) {
        refusing->handshakes.clear();
        patient.notices.clear();
        (patient.client.*attempt)();
        EXPECT_THAT(patient.notices, testing::IsEmpty());
        EXPECT_TRUE(WaitUntil([&] { return !patient.notices.empty(); }));
        // Spare turns, in which a fourth attempt or a second notice would show.
        Step(3);
        EXPECT_EQ(refusing->handshakes.size(), 3u);
        EXPECT_THAT(patient.notices, ElementsAre("failed"));
    }
    // One entry for each round of three refused attempts, not one for each attempt.
    EXPECT_THAT(patient.failures, ElementsAre("Connect refused: Error when Connect was called",
                                              "Connect refused: Error when Connect was called"));

    // Like the library's own events, a refusal still in the queue says nothing once the attempt has been let go.
    patient.client.Connect();
    // Comes before the queue has had a turn, so the refusal is still waiting. The one "failed"
    // below is left from the loop's last round.
    patient.client.Disconnect();
    Step(3);
    EXPECT_THAT(patient.notices, ElementsAre("failed"));

    refusing->refusesConnections = false;
    patient.client.Reconnect();
    refusing->Accept();
    EXPECT_THAT(patient.notices, ElementsAre("failed", "reconnected"));
}

TEST_F(Session, EachEndOfAConnectionGivesAtMostOneNotice) {
    const auto reconnect = [&] {
        game.client.Reconnect();
        server->Report(NetworkEvent::Disconnected, ClientState::Connecting);  // late news of the last connection
        server->Accept();
    };

    server->Report(NetworkEvent::Kicked, ClientState::Inited);
    // The kick has already been told, so the close that follows it stays silent. After
    // `Disconnect` the close is silent too, while `ForceDisconnect` and its close give one notice
    // together.
    server->Close();
    reconnect();
    game.client.Disconnect();
    server->Close();
    reconnect();
    game.client.ForceDisconnect();
    server->Close();

    EXPECT_THAT(game.notices, ElementsAre("connected", "kicked", "reconnected", "reconnected", "disconnected"));
}

TEST_F(Session, EveryKindOfFailureReachesTheCaller) {
    const auto refused = game.client.Request<Numbers>("a", {});
    server->Refuse({"AV-400", "No", ErrorMetadata{{"field", "name"}}});
    const auto garbled = game.client.Request<Numbers>("b", {});
    server->Reply("{oops");
    const auto pending = game.client.Request<Numbers>("c", {});
    // `ScriptedServer::Dispose` does nothing, so it is the client itself that must fail the
    // request still open.
    game.client.Destroy();
    const auto late = game.client.Request<Numbers>("d", {});

    EXPECT_EQ(refused.Result().error, (MetagameError{"AV-400", "No", {{"field", "name"}}}));
    for (const auto& task : {garbled, pending, late}) EXPECT_EQ(task.Result().error.value().Code, "VEL-LIB-INT");
    EXPECT_THAT(game.notices, ElementsAre("connected"));
}

TEST_F(Session, QueueRunsOneRequestAtATimeAndPassesUnhandledErrors) {
    const auto first = Enqueue("first", false), second = Enqueue("second");
    Step(3);
    ASSERT_EQ(server->sent.size(), 1u);

    // "AV-503" is critical, yet the connection stays up and `second` is sent, because `first` was
    // queued with `shouldHandleError` false.
    server->Refuse({"AV-503"});
    EXPECT_EQ(Await(first).error.value().Code, "AV-503");
    ASSERT_TRUE(WaitForRequests(2));
    server->Reply(R"({"answer":42})");
    EXPECT_EQ(Await(second).response.value().at("answer"), 42);
    EXPECT_TRUE(game.client.IsConnected());
}

TEST_F(Session, CriticalErrorDisconnectsAndFailsThoseWhoWait) {
    const auto first = Enqueue("first"), second = Enqueue("second");
    server->Refuse({"AV-503"});

    EXPECT_EQ(Await(first).error.value().Code, "AV-503");
    EXPECT_EQ(Await(second).error.value().Code, "VEL-LIB-INT");
    EXPECT_TRUE(game.client.IsDisconnected());
    EXPECT_EQ(server->sent.size(), 1u);
}

TEST_F(Session, AfterAMildErrorTheRestRunOnceTheConnectionIsBack) {
    const auto first = Enqueue("first"), second = Enqueue("second");
    server->Refuse({"AV-CURR-000"});
    EXPECT_TRUE(Await(first).error);
    // The connection goes before `second` is sent. It is neither failed nor sent into the closed
    // connection, but held until the client is back.
    server->Close();
    Step(3);
    EXPECT_FALSE(second.IsDone());
    EXPECT_EQ(server->sent.size(), 1u);

    game.client.Reconnect();
    server->Accept();
    ASSERT_TRUE(WaitForRequests(2));
    EXPECT_EQ(server->sent.back().route, "second");
}

TEST_F(Session, ABodyThatCannotBeMadeDoesNotBlockTheQueue) {
    // With no `co_return` inside, this is a plain function: it throws while being called, before
    // there is a task to await.
    const BodySource broken = []() -> Task<Velora::Body> { throw std::runtime_error("disk"); };
    const auto request = game.queue.Request<Numbers>("broken", {.ShouldHandleError = false}, broken);
    Enqueue("next");

    EXPECT_EQ(Await(request->GetAwaitable()).error.value().Msg, "disk");
    EXPECT_TRUE(WaitForRequests(1));
}

TEST(ErrorHandler, OnlyALowCodeWithoutAMessageIsMild) {
    for (const char* code : {"AV-399", "AV-CURR-000"}) {
        EXPECT_FALSE(ErrorHandler::IsCriticalError({code})) << code;
        EXPECT_TRUE(ErrorHandler::IsCriticalError({code, "why"})) << code;
    }
    // 400 is the first number that is critical. "AV-12" shows that a small number is not enough
    // when the code lacks the usual form.
    for (const char* code : {"AV-400", "VEL-LIB-INT", "AV-12", "12", ""}) {
        EXPECT_TRUE(ErrorHandler::IsCriticalError({code})) << code;
    }
}

TEST_F(Session, BackOffDoublesUpToItsLimit) {
    // `longest` is 1000 doubled for each retry after the first, up to 8000: retry 3 gives 4000,
    // and retry 5 would give 16000. The wait lies between half of that and the whole. Retries 31
    // and 200 would overflow an `int` if the doubling ran unchecked.
    for (const auto& [retry, longest] : {std::pair{1, 1000}, {3, 4000}, {5, 8000}, {31, 8000}, {200, 8000}}) {
        const int wait = NetworkUtils::CalculateRetryBackoffInMs(retry, 1000, 8000);
        EXPECT_TRUE(wait >= longest / 2 && wait <= longest) << retry << ": " << wait;
    }
    EXPECT_NEAR(NetworkUtils::CalculateRetryBackoff(2, 1, 8), 1.5, 0.5);
}

}  // namespace
}  // namespace Testing

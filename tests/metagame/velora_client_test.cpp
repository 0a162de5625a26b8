/*
 * Runs `VeloraClient` and the native library beneath it over local sockets, with the test playing
 * the server frame by frame. Callbacks write what they get as lines into `heard`, and `Hear` waits
 * for a number of lines and takes them out, so one step's lines don't mix with the next. A client
 * numbers its requests from 1 and goes on counting across connections, which is why the ids in the
 * tests depend on the order of the requests. The binding tests go one layer lower: they replace
 * entries in the table of library functions that the clients share, and their fixture puts the
 * table back.
 */
#include "metagame/velora/velora_client.h"

#include <mutex>
#include <set>

#include "engine/core/files.h"
#include "metagame/protos/account/authenticate_response.pb.h"
#include "metagame/protos/error.pb.h"
#include "metagame/protos/player/authenticate.pb.h"
#include "metagame/protos/requests/end_match.pb.h"
#include "metagame/velora/static_binding.h"
#include "tests/support/wire/frame_socket.h"
#include "tests/support/world_test.h"

namespace Velora {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

// A body that is no protobuf message. It travels as JSON whichever serializer the server names.
struct Note {
    struct Line {
        int number = 0;
        JSON_FIELDS(number)
    };

    std::string text;
    std::vector<Line> lines;
    JSON_FIELDS(text, lines)
};

/// The real client against a server whose part the test plays. `heard` collects what the client reports.
class VeloraClientTest : public WorldTest {
protected:
    // A line is the state's name, with a suffix when the event carries an error, as in
    // "Disconnected with an error".
    VeloraClientTest() {
        client.NetWorkStateChangedEvent.Add(this, [this](VeloraNetWorkState state, const auto& error) {
            heard.push_back(fmt::format("{}{}", NameOf(state), error ? " with an error" : ""));
        });
    }

    // Goes through the whole handshake and returns the server's end. The caller must hold on to
    // that socket, for the connection ends when it is destroyed. `heard` has to be empty
    // beforehand, since "Connected" must be the one line in it. The options are expected in the
    // order given, with the quote in `a"b` escaped.
    FrameSocket Connect(const std::string& serializer = "protobuf") {
        client.Connect("127.0.0.1", listener.Port(), {{"region", "FR"}, {"fiu", "a\"b"}});
        FrameSocket server = listener.Accept();
        EXPECT_THAT(server.Receive().value().body, HasSubstr(R"("options":{"region":"FR","fiu":"a\"b"})"));
        server.Send({.kind = FrameKind::Welcome, .body = serializer});
        EXPECT_THAT(Hear(1), ElementsAre("Connected"));
        return server;
    }

    // Leaves one line in `heard` when the request completes: the reply written back as JSON, so
    // that fields left at their defaults show too, or the error as code, message and metadata.
    // Metadata that is there but empty shows as `{}`, as in "AV-503: busy{}"; without any, nothing
    // follows the message.
    template <class Reply = Note>
    void Ask(const Body& body = {}, int timeout = -1) {
        client.Request<Reply>(
            "route", body, [this](const Reply& reply) { heard.push_back(Body(reply).ToJson()); },
            [this](const VeloraError& error) {
                heard.push_back(fmt::format("{}: {}{}", error.Code, error.Msg,
                                            error.Metadata ? Json::ToText(*error.Metadata) : ""));
            },
            timeout);
    }

    // Takes everything heard so far, not just `count` lines, so a line too many fails the caller's
    // `ElementsAre`. When the wait runs out, the test is marked as failed but goes on with what
    // there is.
    std::vector<std::string> Hear(size_t count) {
        EXPECT_TRUE(WaitUntil([&] { return heard.size() >= count; }));
        return std::exchange(heard, {});
    }

    // Declared before `client` and so destroyed after it: callbacks that run while the client goes
    // can still write here.
    std::vector<std::string> heard;
    FrameSocket listener = FrameSocket::Listen();
    // The number limits the wait for the server's handshake. Here it is long enough to stay out of
    // the way; `impatient` below uses 1 to run into it.
    VeloraClient client{60};
};

TEST_F(VeloraClientTest, EncodesBodiesAsTheServersSerializerAsks) {
    protos::EndMatchArgs message;
    message.set_xpgain(3);
    // Just "json" selects JSON; another name, here "anything", gives binary protobuf. The JSON
    // form spells out the fields left at their defaults, while the binary form carries only the
    // one that was set.
    for (const auto& [serializer, bytes] : std::map<std::string, std::string>{
             {"json", R"({"hasWon":false,"xpGain":3,"hardCurrencyGain":0,"softCurrencyGain":0})"},
             {"anything", "\x10\x03"}}) {
        FrameSocket server = Connect(serializer);
        // The message follows the server's serializer, the `Note` is JSON in both rounds, and a
        // request without a body sends "null".
        Ask<protos::EndMatchArgs>(message);
        Ask(Note{"hi"});
        Ask();
        const Frame request = server.Receive().value();
        EXPECT_EQ(request.body, bytes);
        EXPECT_EQ(server.Receive().value().body, R"({"text":"hi","lines":[]})");
        EXPECT_EQ(server.Receive().value().body, "null");

        // Sends the request's own bytes back, so the same format is tested in both directions.
        server.Send({FrameKind::Reply, request.id, "", bytes});
        EXPECT_THAT(Hear(1), ElementsAre(HasSubstr(R"("xpGain":3)")));
        client.Disconnect();
        // The second and third requests were never answered. Disconnecting fails them both before
        // it reports its own line, and the client is then free for the next round.
        EXPECT_THAT(Hear(3), ElementsAre(HasSubstr("VEL-RESET"), HasSubstr("VEL-RESET"), "Disconnected"));
    }
}

TEST_F(VeloraClientTest, EveryRequestCompletesExactlyOnce) {
    // Fails within the call, as there is no connection, but still uses up id 1. The loop below
    // therefore starts at 2.
    Ask();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("VEL-LIB-INT: Failed to send request"));

    FrameSocket server = Connect("json");
    for (uint32_t id = 2; id <= 8; ++id) {
        Ask();
        EXPECT_EQ(server.Receive().value().id, id);
    }
    server.Send({FrameKind::Reply, 3, "", R"({"text":"first"})"});
    // Request 3 has been completed by the reply before, so this second answer must leave no line.
    server.Send({FrameKind::Error, 3, "", R"({"code":"late"})"});
    server.Send({FrameKind::Error, 2, "", R"({"code":"AV-503","msg":"busy"})"});
    server.Send({FrameKind::Error, 4, "", R"({"code":"AV-1","metadata":{"need":"5"}})"});
    server.Send({FrameKind::Error, 5, "", "{"});
    // The unknown field sits inside a list element. It makes the whole reply an error instead of
    // being skipped.
    server.Send({FrameKind::Reply, 6, "", R"({"lines":[{"number":1,"extra":2}]})"});
    EXPECT_THAT(Hear(5), ElementsAre(HasSubstr("first"), "AV-503: busy{}", R"(AV-1: {"need":"5"})",
                                     "VEL-LIB-INT: Malformed protos.Error", HasSubstr("'extra'")));

    // This request, with id 9, runs out of time. Requests 7 and 8 are open as well but were asked
    // with -1, and they go on waiting.
    Ask({}, 1);
    EXPECT_THAT(Hear(1), ElementsAre("VEL-TIMEOUT: Internal Velora error"));

    // Ends requests 7 and 8, the two still open, with one line each. The second call must add
    // nothing.
    client.Dispose();
    client.Dispose();
    Step();
    EXPECT_THAT(heard, ElementsAre("VEL-LIB-INT: velora exited", "VEL-LIB-INT: velora exited"));
    EXPECT_THAT([&] { client.State(); }, testing::ThrowsMessage<std::exception>("invalid client"));
}

TEST_F(VeloraClientTest, AReplyThatDoesNotDecodeFailsItsRequestWhateverItsFieldTypes) {
    FrameSocket server = Connect("json");
    // Waits for the next request and answers it by its id, so it has to follow exactly one `Ask`.
    const auto reply = [&](std::string body) {
        server.Send({FrameKind::Reply, server.Receive().value().id, "", std::move(body)});
    };
    Ask<protos::account::AccountAuthenticateResponse>();
    reply(R"({"additionalPayload":"W10="})");  // a field that the plain JSON form does not carry
    Ask<protos::account::AccountAuthenticateResponse>();
    reply(R"({"time":"soon"})");
    Ask<protos::account::AccountAuthenticateResponse>();
    reply(R"({"code":{"text":"x"}})");
    Ask<protos::AuthenticateResponse>();
    reply(R"({"aircrafts":{"upgrades":{}}})");
    Ask<protos::AuthenticateResponse>();
    reply(R"({"playerOnboarding":[1]})");
    Ask();
    // Well-formed JSON, but `lines` is a list and this is a single object. As with the bodies
    // above, the mismatch must end in the request's error callback.
    reply(R"({"lines":{"number":1}})");
    EXPECT_THAT(Hear(6), testing::Each(testing::StartsWith("VEL-LIB-INT: ")));

    Ask<protos::AuthenticateResponse>();
    // The six failures have left the connection usable. A number written as text is accepted,
    // which is how protobuf's JSON form writes 64-bit integers.
    reply(R"({"playerName":"Ann","playerXp":"5"})");
    EXPECT_THAT(Hear(1), ElementsAre(HasSubstr(R"("playerName":"Ann","playerFlagId":"","playerHardCurrency":0,)")));
}

TEST_F(VeloraClientTest, PushHandlersRunInOrderAndOneThatFailsStopsNoOtherPush) {
    FrameSocket server = Connect();
    client.OnRoute<Note>("news", [&](const Note& note) {
        heard.push_back("A " + note.text);
        // Takes the route away while its handlers are being run. "B" still hears this push, and
        // the second "news" push finds no handler.
        client.OffRoute("news");
    });
    client.OnRoute<Note>("news", [&](const Note& note) { heard.push_back("B " + note.text); });
    client.OnRoute<Note>("last", [&](const Note&) { heard.push_back("last"); });

    // Can't be decoded as a `Note`. It leaves a single error in the log, although the route has
    // two handlers, and the pushes after it still arrive.
    server.Send({FrameKind::Push, 0, "news", "not JSON"});
    for (const char* route : {"unknown", "news", "news", "last"}) {
        server.Send({FrameKind::Push, 0, route, R"({"text":"x"})"});
    }
    // "last" marks the end: once it is heard, the pushes sent before it have been dealt with, and
    // the second "news" would have shown.
    EXPECT_THAT(Hear(3), ElementsAre("A x", "B x", "last"));
    EXPECT_EQ(log.TakeErrors("Exception ocurred on dispatcher list: "), 1);
}

TEST_F(VeloraClientTest, ReportsHowAConnectionEndedAndCanConnectAgain) {
    // The socket is a temporary and closes at the end of the statement. After a kick, that close
    // is no error.
    Connect().Send({FrameKind::Kick});
    EXPECT_THAT(Hear(2), ElementsAre("Kicked", "Disconnected"));
    EXPECT_EQ(client.State(), VeloraClientState::Inited);

    // Dropping the returned socket closes the connection without a kick, and this counts as an
    // error.
    Connect();
    EXPECT_THAT(Hear(1), ElementsAre("Disconnected with an error"));
    // These bytes are not a frame that the client accepts. It reports the bad data first and then
    // the end of the connection.
    Connect().SendBytes("\xFF\xFF\xFF\x7F");
    EXPECT_THAT(Hear(2), ElementsAre("Error with an error", "Disconnected with an error"));

    // The listening socket is gone once its port has been read, so nobody answers there.
    const int closedPort = FrameSocket::Listen().Port();
    client.Connect("127.0.0.1", closedPort, {});
    EXPECT_THAT(Hear(1), ElementsAre("FailToConnect with an error"));

    const FrameSocket first = Connect();
    // A client holds one connection at a time and refuses a second one by throwing.
    EXPECT_THROW(client.Connect("127.0.0.1", listener.Port(), {}), std::runtime_error);
    client.Disconnect();
    // Connects again without waiting for the old connection's end to be reported. That report must
    // still come first, ahead of the new "Connected".
    client.Connect("127.0.0.1", listener.Port(), {});
    const FrameSocket second = listener.Accept();
    second.Send({FrameKind::Welcome});
    EXPECT_THAT(Hear(2), ElementsAre("Disconnected", "Connected"));
    EXPECT_EQ(client.State(), VeloraClientState::Connected);
}

TEST_F(VeloraClientTest, GivesUpOnAServerThatNeverAnswersTheHandshake) {
    VeloraClient impatient(1);
    // Copies the handlers, so that the second client also writes into `heard`.
    impatient.NetWorkStateChangedEvent = client.NetWorkStateChangedEvent;
    // The system completes a connection to a listening socket even when nobody accepts it. What
    // fails here is thus the wait for the handshake's answer, not the connection itself.
    impatient.Connect("127.0.0.1", listener.Port(), {});
    EXPECT_THAT(Hear(1), ElementsAre("FailToConnect with an error"));
}

TEST_F(VeloraClientTest, MayBeDestroyedInItsOwnCallbackAndStillSendsItsLastRequest) {
    auto doomed = std::make_unique<VeloraClient>();
    doomed->NetWorkStateChangedEvent.Add(this, [&](VeloraNetWorkState, const auto&) {
        doomed->Request<Note>("farewell", {}, nullptr, nullptr, -1);
        // Destroys the client, and with it the event that holds this very lambda. Nothing may use
        // the captures after this line.
        doomed.reset();
    });
    doomed->Connect("127.0.0.1", listener.Port(), {});
    FrameSocket server = listener.Accept();
    server.Send({FrameKind::Welcome});
    ASSERT_TRUE(WaitUntil([&] { return !doomed; }));
    // The handshake was not received in this test, so it is the frame at 0 and the last request is
    // the one at 1.
    EXPECT_EQ(server.Finish().at(1).route, "farewell");
}

TEST_F(VeloraClientTest, TheLibraryLogsOnlyFromTheChosenLevelUp) {
    const FrameSocket server = Connect();
    EXPECT_FALSE(log.Contains("Connecting to"));

    VeloraClient::SetLogLevel(VeloraLogLevel::Warn);
    Ask();
    server.SendBytes("\xFF\xFF\xFF\x7F");
    // The open request, "Error" and "Disconnected". By then the library has met the bad bytes, so
    // its log line can be looked for.
    Hear(3);
    // The level outlives this client, so it is set back for the tests that follow.
    VeloraClient::SetLogLevel(VeloraLogLevel::Disable);
    EXPECT_TRUE(log.Contains("[ERROR] Lost the server"));
    EXPECT_FALSE(log.Contains("[DEBUG]"));
}

TEST_F(VeloraClientTest, MutatedFramesLeaveItWorking) {
    protos::AuthenticateResponse state;
    protos::FromPlainJson(R"({"playerName":"Ann","aircrafts":[{"upgrades":{"wings":2}}],"playerXp":7})", state);
    protos::Error error;
    (*error.mutable_metadata())["key"] = "value";

    // A fixed seed gives the same mutations in each run, so a failure can be repeated.
    std::mt19937 random(5);
    // `id` is not reset between rounds, because the client goes on counting: the first round has
    // ids 1 to 9, the second 10 to 18.
    for (uint32_t id = 0, round = 0; round < 40; ++round) {
        const auto format = static_cast<SerializationFormat>(round % 2);
        FrameSocket server = Connect(format == SerializationFormat::Json ? "json" : "protobuf");
        constexpr int Requests = 9;
        for (int count = 0; count < Requests; ++count) {
            // Of three requests, one has no body and two carry the state.
            count % 3 ? Ask<protos::AuthenticateResponse>(state) : Ask<protos::AuthenticateResponse>();
        }
        for (int count = 0; count < Requests; ++count) {
            // The elements of a braced list are evaluated from left to right, so `++id` comes
            // first and the three answers share the new id. One of them is sent, by turns.
            const Frame answers[] = {{FrameKind::Reply, ++id, "", protos::ToPlainJson(state)},
                                     {FrameKind::Reply, id, "", protos::Encode(state, format)},
                                     {FrameKind::Error, id, "", protos::Encode(error, format)}};
            // A mutated frame may complete its request, break the connection or be of no use. The
            // check below holds in each case.
            server.SendBytes(Mutated(answers[count % 3], random));
        }
        server.Finish();

        const auto isEvent = [](const std::string& line) { return line.ends_with(" with an error"); };
        ASSERT_TRUE(WaitUntil([&] { return !heard.empty() && heard.back().starts_with("Disconnected"); }));
        // What is left without the event lines is one line for each request. With nine requests
        // and one "Disconnected with an error", that is 10 - 1 = 9; an "Error with an error" adds
        // one to both sides.
        EXPECT_EQ(heard.size() - std::ranges::count_if(heard, isEvent), Requests);
        heard.clear();
    }
}

/// Holds what the library reports until the test runs it.
class HeldQueue final : public IVeloraQueueDispatcher {
public:
    // Just stores the action. The lock is needed because the library has a thread of its own,
    // while the test waits and runs actions on another.
    void Dispatch(Engine::Action action) override {
        const std::lock_guard lock(_mutex);
        _actions.push_back(std::move(action));
    }

    [[nodiscard]] bool WaitFor(size_t count) {
        return WaitUntil([&] {
            const std::lock_guard lock(_mutex);
            return _actions.size() >= count;
        });
    }

    // Empties the list under the lock but runs the actions without it. An action that dispatches
    // another would otherwise wait for a mutex its own thread holds. What arrives meanwhile stays
    // for the next call.
    void RunAll() {
        std::unique_lock lock(_mutex);
        const std::vector<Engine::Action> actions = std::exchange(_actions, {});
        lock.unlock();
        for (const Engine::Action& action : actions) action();
    }

private:
    std::mutex _mutex;
    std::vector<Engine::Action> _actions;
};

/// The binding over the real library, some of whose entries the test watches. Each test leaves the entries as it
/// found them.
class VeloraBindingTest : public VeloraClientTest {
protected:
    // The base class has made a client by now, so the library is loaded and its real entries are
    // there to copy.
    VeloraBindingTest() { library = Native(); }
    // Runs before the base class destroys `client`, which therefore goes through the real entries.
    // The flag is set again because some tests clear it, and the next client would start the
    // library once more.
    ~VeloraBindingTest() override {
        StaticVeloraBinding::Native() = library;
        StaticVeloraBinding::IsNativeLibInitialized = true;
    }

    static NativeLibrary& Native() { return StaticVeloraBinding::Native(); }

    // Static because the entries are plain function pointers. The lambdas put in their place can't
    // capture, so what they use must be static, here and in the tests below.
    static inline NativeLibrary library;
};

TEST_F(VeloraBindingTest, StartsTheLibraryOnceHoweverManyClientsComeAndGo) {
    static std::vector<std::string> calls;
    Native().NativeLibInit = [](int32_t level, const char* caFile, const char* caPath, VeloraAssertCallback onAssert,
                                const char* platform, const char* buildNumber, const char* version) {
        calls.push_back(fmt::format("start at {}", level));
        library.NativeLibInit(level, caFile, caPath, onAssert, platform, buildNumber, version);
    };
    Native().NativeLibSetLogLevel = [](int32_t level) {
        calls.push_back(fmt::format("level {}", level));
        library.NativeLibSetLogLevel(level);
    };
    StaticVeloraBinding::IsNativeLibInitialized = false;  // as in a new process

    VeloraClient::SetLogLevel(VeloraLogLevel::Disable);  // the first use need not be a client
    std::vector<std::unique_ptr<VeloraClient>> clients;
    // Six clients are made and three disposed of, always with others still alive. None of this may
    // start the library again or set its level: the two calls expected below both come from
    // `SetLogLevel`.
    for (int round = 0; round < 3; ++round) {
        clients.push_back(std::make_unique<VeloraClient>(5));
        clients.push_back(std::make_unique<VeloraClient>(5));
        clients.front()->Dispose();
        clients.erase(clients.begin());
    }
    EXPECT_THAT(calls, ElementsAre("start at 4", "level 4"));
    EXPECT_TRUE(StaticVeloraBinding::IsNativeLibInitialized);
    // Static, so it would keep its lines if the test were repeated in the same process.
    calls.clear();
}

TEST_F(VeloraBindingTest, ALogFunctionThatTheLibraryRefusesFailsTheClientAndTheNextClientStartsItAgain) {
    Native().NativeInitLogFunction = [](VeloraLogCallback) { return int32_t{VELORA_ERR_INVALID_ARGUMENT}; };
    StaticVeloraBinding::IsNativeLibInitialized = false;
    EXPECT_THAT([] { VeloraClient refused(5); },
                testing::ThrowsMessage<std::runtime_error>("Cannot initialize log function"));
    // The flag stays false after the failure, and that is what makes the next client try the start
    // again.
    EXPECT_FALSE(StaticVeloraBinding::IsNativeLibInitialized);

    Native().NativeInitLogFunction = library.NativeInitLogFunction;
    const VeloraClient accepted(5);
    EXPECT_TRUE(StaticVeloraBinding::IsNativeLibInitialized);
}

// In the child process of a death test, which has not loaded the library: every use throws until the library is
// there, and then it works. Exits with 0 when it went so, after saying what it saw.
void UseTheBindingBeforeItsLibraryIsThere(const std::string& missing) {
    // Catches just the one exception type. Another one leaves the function and fails the death
    // test.
    const auto use = [](const std::function<void()>& call) -> std::string {
        try {
            call();
        } catch (const LibraryNotLoaded& unloaded) {
            return unloaded.what();
        }
        return "used";
    };
    const auto makeClient = [] {
        const VeloraClient client(false, std::nullopt, 5, std::make_shared<NullVeloraQueueDispatcher>(), nullptr);
    };
    setenv("AEROVANT_GAME_SERVER_LIBRARY", missing.c_str(), 1);
    const std::string first = use(makeClient);
    const std::string second = use([] { VeloraClient::SetLogLevel(VeloraLogLevel::Disable); });
    unsetenv("AEROVANT_GAME_SERVER_LIBRARY");  // the one beside the programs
    const std::string third = use(makeClient);
    // A death test matches its pattern against what the child writes to stderr.
    fmt::print(stderr, "{}\n{}\n{}\n", first, second, third);
    // The second use must fail with the same text as the first, and the third must work in the
    // same process: a failed load is tried again, not remembered.
    std::exit(first == second && third == "used" ? 0 : 1);
}

TEST(VeloraLibrary, OneThatCannotBeLoadedThrowsAtEveryUseUntilItCanBe) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a new process, where no test has loaded the library yet
    // Passes if the child exits with 0 and its output also matches the pattern, so the message is
    // checked as well as the order of events.
    EXPECT_EXIT(UseTheBindingBeforeItsLibraryIsThere((Engine::Files::ProgramFolder() / "missing.so").string()),
                testing::ExitedWithCode(0), "The game-server library cannot be loaded: .*missing.so: cannot open");
}

TEST_F(VeloraBindingTest, SaysWhatTheLibraryRefused) {
    const auto said = [](const std::function<void()>& call) -> std::string {
        try {
            call();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "nothing";
    };
    const auto connect = [&](VeloraClient& connecting) { connecting.Connect("127.0.0.1", listener.Port(), {}); };
    VeloraClient::SetLogLevel(VeloraLogLevel::Debug);  // for the binding's own lines too

    // `call` provokes the refusal and returns the text that reached the caller. `logged` is a text
    // the log must hold as well; where it is empty, the log isn't checked.
    const struct {
        const char* refused;
        std::function<std::string()> call;
        std::string answer, logged;
    } cases[] = {
        {"a client",
         [&] {
             // A handle of 0 stands for a client that could not be made.
             Native().NativeCreate = [](bool, bool, bool, int32_t) { return VeloraHandle{0}; };
             return said([] { const VeloraClient refused(5); });
         },
         "Fail to create a client", ""},
        {"the handshake options",
         [&] {
             Native().NativeConnect = [](VeloraHandle, const char*, int32_t, const char*) {
                 return int32_t{VELORA_ERR_INVALID_JSON};
             };
             return said([&] { connect(client); });
         },
         "Cannot connect: invalid handshake options json data", ""},
        {"a second connection",
         [&] {
             connect(client);
             return said([&] { connect(client); });
         },
         "Error when Connect was called", ""},
        {"a disposed client",
         [&] {
             VeloraClient disposed(5);
             disposed.Dispose();
             return said([&] { connect(disposed); });
         },
         "invalid client", ""},
        {"a request before the connection",
         [&] {
             VeloraClient unconnected(5);
             // This refusal comes through the error callback instead of an exception, and the
             // reason is found in the log alone.
             unconnected.Request<Note>(
                 "route", {}, nullptr, [&](const VeloraError& error) { heard.push_back(error.Msg); }, -1);
             return heard.empty() ? "nothing" : heard.front();  // at once, on the calling thread
         },
         "Failed to send request", "request - failed to perform request VEL-INVALID-STATE"},
    };
    for (const auto& [refused, call, answer, logged] : cases) {
        // Only the entries that a case replaces: the library's thread reads others as the last case's client goes.
        Native().NativeCreate = library.NativeCreate;
        Native().NativeConnect = library.NativeConnect;
        heard.clear();
        EXPECT_EQ(call(), answer) << refused;
        EXPECT_TRUE(logged.empty() || log.Contains(logged)) << refused;
        // Ends the connection that the "second connection" case leaves behind.
        client.Disconnect();
    }
    VeloraClient::SetLogLevel(VeloraLogLevel::Disable);
}

TEST_F(VeloraBindingTest, ReadsABodyThatTheLibraryLeavesOutAsAnEmptyOne) {
    static VeloraHandle pushedTo = 0;
    static VeloraPushCallback push = nullptr;
    // Keeps the callback and the handle so that the test can call them itself, as the library
    // would. The entry is replaced before `answered` is made, so the handle is that client's.
    Native().NativeAddPushHandler = [](VeloraHandle client, VeloraPushCallback onPush) {
        pushedTo = client;
        push = onPush;
        return library.NativeAddPushHandler(client, onPush);
    };
    Native().NativeBinaryRequest = [](VeloraHandle client, const char*, const void*, int64_t, uint32_t id, int32_t,
                                      VeloraRequestSuccessCallback onSuccess, VeloraRequestErrorCallback) {
        // Answers with a null body before the request call has even returned. Nothing is sent.
        onSuccess(client, id, nullptr);
        return int32_t{VELORA_OK};
    };

    // In binary protobuf, which the library speaks before a server chooses, no bytes are a message of defaults.
    VeloraClient answered(5);
    answered.OnRoute<protos::EndMatchArgs>(
        "news", [&](const protos::EndMatchArgs& news) { heard.push_back(news.DebugString()); });
    answered.Request<protos::EndMatchArgs>(
        "route", protos::EndMatchArgs(),
        [&](const protos::EndMatchArgs& reply) { heard.push_back(reply.DebugString()); },
        [&](const VeloraError& error) { heard.push_back(error.Msg); }, -1);
    push(pushedTo, "news", nullptr);
    // One line from the push and one from the reply. An error would show here with its text.
    EXPECT_THAT(Hear(2), ElementsAre("", ""));
}

TEST_F(VeloraBindingTest, ReleasesTheSerializersNameOnceForEachQuery) {
    static std::mutex mutex;
    // Multisets, because a freed address may be handed out again: with plain sets, two queries
    // that got the same address would count as one.
    static std::multiset<char*> lent, released;
    Native().NativeSerializer = [](VeloraHandle client) {
        char* const name = library.NativeSerializer(client);
        const std::lock_guard lock(mutex);
        lent.insert(name);
        return name;
    };
    Native().NativeFreeSerializer = [](char* name) {
        {
            // The inner block gives the lock back before the library is called.
            const std::lock_guard lock(mutex);
            released.insert(name);
        }
        library.NativeFreeSerializer(name);
    };

    FrameSocket server = Connect("json");
    protos::EndMatchArgs message;
    for (int count = 0; count < 3; ++count) Ask<protos::EndMatchArgs>(message);
    server.Receive();
    server.Send({FrameKind::Error, 1, "", R"({"code":"AV-1"})"});  // decoded in the client's format too
    EXPECT_THAT(Hear(1), ElementsAre("AV-1: {}"));
    // Requests 2 and 3 are still open and end here, which asks for no further name.
    client.Dispose();

    const std::lock_guard lock(mutex);
    // Three requests to encode and one error to decode.
    EXPECT_EQ(lent.size(), 4);
    EXPECT_EQ(released, lent);
    lent.clear();
    released.clear();
}

TEST_F(VeloraBindingTest, RemovesItsEventHandlerWhenAClientIsDisposed) {
    static std::vector<std::pair<VeloraHandle, int32_t>> added, removed;
    Native().NativeAddEventHandler = [](VeloraHandle client, VeloraEventCallback onEvent, void* extra,
                                        VeloraEventHandlerDestructor destructor) {
        const int32_t id = library.NativeAddEventHandler(client, onEvent, extra, destructor);
        added.emplace_back(client, id);
        return id;
    };
    Native().NativeRemoveEventHandler = [](VeloraHandle client, int32_t id) {
        removed.emplace_back(client, id);
        library.NativeRemoveEventHandler(client, id);
    };

    auto watched = std::make_unique<VeloraClient>(5);
    // The fixture's own client was made before the entries were replaced, so it isn't counted.
    ASSERT_EQ(added.size(), 1);
    EXPECT_TRUE(removed.empty());
    watched->Dispose();
    EXPECT_EQ(removed, added);
    // Destroying a client that has been disposed of must not remove the handler a second time.
    watched.reset();
    EXPECT_EQ(removed.size(), 1);
    added.clear();
    removed.clear();
}

TEST_F(VeloraBindingTest, WhatArrivesAfterAClientIsDisposedOfRunsNothing) {
    const auto queue = std::make_shared<HeldQueue>();
    for (const bool destroyed : {false, true}) {
        auto late = std::make_unique<VeloraClient>(false, std::nullopt, 60, queue, nullptr);
        late->NetWorkStateChangedEvent = client.NetWorkStateChangedEvent;
        late->OnRoute<Note>("news", [&](const Note&) { heard.push_back("news"); });
        late->Connect("127.0.0.1", listener.Port(), {});
        FrameSocket server = listener.Accept();
        server.Send({.kind = FrameKind::Welcome, .body = "json"});
        ASSERT_TRUE(queue->WaitFor(1));
        queue->RunAll();
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("Connected"));

        late->Request<Note>(
            "route", {}, [&](const Note&) { heard.push_back("reply"); },
            [&](const VeloraError& error) { heard.push_back(error.Msg); }, -1);
        // The reply has reached the queue but is not run yet, so for the client the request is
        // still open when it goes.
        server.Send({FrameKind::Reply, server.Receive().value().id, "", "{}"});
        server.Send({FrameKind::Push, 0, "news", "{}"});
        server.Send({FrameKind::Kick});
        ASSERT_TRUE(queue->WaitFor(4));  // the reply, the push, kicked and disconnected

        destroyed ? late.reset() : late->Dispose();
        // The four held actions run with their client gone. The request completes once, with
        // "velora exited", and neither the reply, the push nor the two events are heard.
        queue->RunAll();
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("velora exited")) << destroyed;
    }
}

TEST(JsonSerializer, FillsAMessageByNameInAnyCaseAndRefusesWhatDoesNotFit) {
    const auto decode = [](std::string_view text) {
        return JsonSerializer().Decode<protos::AuthenticateResponse>(text);
    };
    // 5,000,000,000 doesn't fit in 32 bits. `playerXp` takes it, even as text, while the same
    // number is refused for `wins` below.
    const auto state = decode(R"({"PLAYERID":"p","PlayerXp":"5000000000","Aircrafts":[{"Upgrades":{"wings":2}}]})");
    EXPECT_EQ(state.playerid(), "p");
    EXPECT_EQ(state.playerxp(), 5'000'000'000);
    EXPECT_EQ(state.aircrafts(0).upgrades().at("wings"), 2);
    EXPECT_FALSE(state.has_playerenergy());

    // Refused are a text that is no object, an unknown field, a null, a number out of range and,
    // inside a nested message, a value of the wrong type.
    for (const char* text : {"[]", "null", R"({"newField":1})", R"({"playerId":null})", R"({"wins":5000000000})",
                             R"({"playerEnergy":{"Charges":true}})"}) {
        EXPECT_THROW(decode(text), Json::Error) << text;
    }
}

}  // namespace
}  // namespace Velora

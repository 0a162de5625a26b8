/*
 * Drives the velora C interface from the test's thread, while a FrameSocket in the same process
 * plays the server. The library's callbacks turn what they are given into lines in Heard, and the
 * test takes those lines by number, which is also how it waits for the library's thread. A
 * request's id ties the server's answer to the line expected for it. The second test needs no
 * server: it checks the result codes and their texts for calls that are refused.
 */
#include <cstring>
#include <mutex>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/game_server/velora.h"
#include "tests/support/stepping.h"
#include "tests/support/wire/frame_socket.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Reads a field where natural C alignment puts it, whatever the header says.
template <class T>
T At(const void* record, size_t offset) {
    // Copied rather than read through a cast pointer, so T needs neither a matching declared type
    // nor an aligned address.
    T value;
    std::memcpy(&value, static_cast<const char*>(record) + offset, sizeof(T));
    return value;
}

/// The bytes of the buffer record at that offset.
std::string Text(const void* record, size_t offset = 0) {
    // A pointer, then a 64-bit length 8 bytes on. Since the length is explicit, zero bytes inside
    // the text are kept.
    return {At<const char*>(record, offset), static_cast<size_t>(At<int64_t>(record, offset + 8))};
}

/// What the library's callbacks have told, in the order they told it. They run on its thread.
class Heard {
public:
    static void Add(std::string line) {
        const std::lock_guard lock(_mutex);
        _lines.push_back(std::move(line));
    }

    // Returns every line there is, not just `count`, so a surplus line makes the caller's
    // ElementsAre fail. The lock is let go between the wait and the taking, which is harmless
    // while one thread takes: the others can only add. If the wait fails, the test goes on with
    // what has come.
    static std::vector<std::string> Take(size_t count) {
        EXPECT_TRUE(WaitUntil([&] {
            const std::lock_guard lock(_mutex);
            return _lines.size() >= count;
        }));
        const std::lock_guard lock(_mutex);
        return std::exchange(_lines, {});
    }

private:
    // Static, since the callbacks for replies and pushes get no pointer of the test's own. The
    // lines therefore outlast a test, and each test has to take all that it causes.
    static inline std::mutex _mutex;
    static inline std::vector<std::string> _lines;
};

void OnSuccess(VeloraHandle, uint32_t id, const VeloraBuffer* body) {
    Heard::Add(fmt::format("{} replied {}", id, Text(body)));
}

void OnError(VeloraHandle, uint32_t id, const VeloraBindingError* error) {
    // The code is 4 bytes at 0, padding brings the buffer's pointer to 8, its length is at 16, and
    // the last number follows at 24.
    Heard::Add(fmt::format("{} failed {} {} {}", id, At<int32_t>(error, 0), Text(error, 8), At<int32_t>(error, 24)));
}

void OnEvent(VeloraHandle, int32_t event, void* extra, const char* text1, const char*) {
    Heard::Add(fmt::format("{} heard {} {}", static_cast<const char*>(extra), velora_ev_str(event), text1));
}

void OnGone(void* extra) {
    Heard::Add(fmt::format("{} gone", static_cast<const char*>(extra)));
}

void OnPush(VeloraHandle, const char* route, const VeloraBuffer* body) {
    Heard::Add(fmt::format("{} pushed {}", route, Text(body)));
}

TEST(GameServerLibrary, LaysOutItsRecordsInNaturalCAlignmentAndTellsHandlersUntilTheyAreRemoved) {
    velora_init(VELORA_LOG_DISABLE, nullptr, nullptr, nullptr, "android", "1", "1.0.0");
    ASSERT_EQ(velora_update_client_info("desktop", "7", "2.0.0"), VELORA_OK);
    const VeloraHandle client = velora_create(false, false, false, 60);
    ASSERT_NE(client, 0);
    // The handlers get these arrays as `extra` and read them on the library's thread, so they have
    // to live until OnGone has run for each.
    char first[] = "first", second[] = "second";
    const int32_t firstHandler = velora_add_event_handler(client, OnEvent, first, OnGone);
    EXPECT_GT(velora_add_event_handler(client, OnEvent, second, OnGone), firstHandler);
    EXPECT_EQ(velora_set_push_handler(client, OnPush), VELORA_OK);

    const FrameSocket listener = FrameSocket::Listen();
    ASSERT_EQ(velora_connect(client, "127.0.0.1", listener.Port(), nullptr), VELORA_OK);
    FrameSocket server = listener.Accept();
    // The values from velora_update_client_info, not the "android" and "1" given to velora_init.
    EXPECT_THAT(server.Receive().value().body, HasSubstr(R"({"platform":"desktop","buildNumber":"7")"));
    server.Send({.kind = FrameKind::Welcome, .body = "json"});
    EXPECT_THAT(Heard::Take(2), ElementsAre("first heard connected ", "second heard connected "));
    // The text is the Welcome frame's body, and the caller has to hand it back to
    // velora_free_serializer.
    char* const serializer = velora_serializer(client);
    EXPECT_STREQ(serializer, "json");
    velora_free_serializer(serializer);

    // The length of 2 is passed apart, so the body's leading zero byte reaches the server.
    ASSERT_EQ(velora_binary_request(client, "a", "\0b", 2, 7, -1, OnSuccess, OnError), VELORA_OK);
    ASSERT_EQ(velora_request(client, "c", "text", 8, -1, OnSuccess, OnError), VELORA_OK);
    const Frame binary = server.Receive().value(), text = server.Receive().value();
    EXPECT_EQ(binary.body, std::string("\0b", 2));
    EXPECT_EQ(text.body, "text");
    // Ids 7 and 8 choose the request that is answered, and so whether OnError or OnSuccess hears
    // of it; the push goes to OnPush by its route.
    server.Send({FrameKind::Error, 7, "", "refused"});
    server.Send({FrameKind::Reply, 8, "", "done"});
    server.Send({FrameKind::Push, 0, "news", "late"});
    EXPECT_THAT(Heard::Take(3), ElementsAre("7 failed -12 refused 0", "8 replied done", "news pushed late"));

    velora_remove_event_handler(client, firstHandler);
    EXPECT_THAT(Heard::Take(1), ElementsAre("first gone"));
    // Sent only once "first gone" is heard, so a line from the removed handler would show here or
    // in the next Take.
    server.Send({FrameKind::Kick});
    EXPECT_THAT(Heard::Take(1), ElementsAre("second heard kicked "));
    velora_destroy(client);
    EXPECT_THAT(Heard::Take(1), ElementsAre("second gone"));
    // The destroyed handle is still accepted as an argument, but is answered with an error or
    // null.
    EXPECT_EQ(velora_state(client), VELORA_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(velora_serializer(client), nullptr);
}

TEST(GameServerLibrary, RefusesWhatItCannotDoWithATextOfItsOwn) {
    const VeloraHandle client = velora_create(false, false, false, 60);
    int32_t quality = 0;
    // All nine calls are made, in this order, before the first result is checked.
    for (const int32_t result :
         {velora_set_ca_path("ca.pem"), velora_add_pinned_public_key_from_cert("PEM"),
          velora_add_pinned_public_key_from_cert_file("key.pem"), velora_skip_pinned_check(),
          velora_clear_pinned_public_keys(), velora_poll(client), velora_conn_quality(client, &quality),
          velora_notify(client, "a", "text"), velora_binary_notify(client, "a", "b", 1)}) {
        EXPECT_STREQ(velora_rc_str(result), "VEL-NOT-SUPPORTED");
    }
    // Not connected yet, so taken by nobody.
    EXPECT_STREQ(velora_rc_str(velora_binary_request(client, "a", "", 0, 1, -1, OnSuccess, OnError)),
                 "VEL-INVALID-STATE");
    // An array is valid JSON, yet it is refused here with this text.
    EXPECT_STREQ(velora_rc_str(velora_connect(client, "127.0.0.1", 1, "[]")), "VEL-INVALID-JSON");
    velora_destroy(client);

    // Each of the three flags, set alone, is enough to get 0 instead of a handle.
    EXPECT_EQ(velora_create(true, false, false, 60), 0);
    EXPECT_EQ(velora_create(false, true, false, 60), 0);
    EXPECT_EQ(velora_create(false, false, true, 60), 0);
    EXPECT_STREQ(velora_rc_str(velora_connect(client, "127.0.0.1", 1, nullptr)), "VEL-INVALID-ARGUMENT");
    EXPECT_STREQ(velora_ev_str(VELORA_EV_UNEXPECTED_DISCONNECT), "unexpected disconnect");
}

}  // namespace
}  // namespace Testing

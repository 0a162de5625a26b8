/*
 * Checks the bytes that Pack writes for a frame, and that FrameReader restores frames from a
 * stream cut anywhere or throws ProtocolError.
 */
#include "platform/game_server/frame.h"

#include <gmock/gmock.h>

namespace Platform::GameServer {
namespace {

using namespace std::string_literals;

TEST(Frames, HaveAFixedLayoutAndSurviveAnySplit) {
    const std::vector<Frame> sent{{FrameKind::Request, 0x01020384, "ab", "\0c"s}, {FrameKind::Heartbeat}};
    // The length, 10, counts what follows it: kind 1, id 4 with its low byte first, route length
    // 1, route 2, body 2.
    EXPECT_EQ(Pack(sent[0]), "\x0A\0\0\0\x03\x84\x03\x02\x01\x02"s + "ab\0c"s);

    const std::string stream = Pack(sent[0]) + Pack(sent[1]);
    for (size_t piece = 1; piece <= stream.size(); ++piece) {
        FrameReader reader(10);
        std::vector<Frame> received;
        for (size_t at = 0; at < stream.size(); at += piece) {
            reader.Append(stream.substr(at, piece));
            while (const auto frame = reader.Next()) received.push_back(*frame);
        }
        EXPECT_EQ(received, sent) << piece;
    }
}

TEST(Frames, ThatAreTooLongTooShortOrOfNoKindAreRefused) {
    // Over the limit of 10, under the least length of 6, an unknown kind, and a route length of 1
    // with nothing after it.
    for (const std::string& bytes :
         {"\x0B\0\0\0"s, "\x05\0\0\0"s, "\x06\0\0\0\x09\0\0\0\0\0"s, "\x06\0\0\0\x03\0\0\0\0\x01"s}) {
        FrameReader reader(10);
        reader.Append(bytes);
        EXPECT_THROW(reader.Next(), ProtocolError);
    }
}

}  // namespace
}  // namespace Platform::GameServer

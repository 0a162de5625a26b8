#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform::GameServer {

enum class FrameKind : uint8_t {
    Handshake = 1,  ///< the client's first frame; the body is a JSON object
    Welcome,        ///< the answer; the body names the serializer
    Request,
    Reply,
    Error,
    Push,
    Kick,
    Heartbeat,  ///< sent by the client and echoed by the server
};

/// One unit of the game-server protocol. On the wire, little-endian: the size of the rest (4 bytes), the kind (1),
/// the id (4), the size of the route (1), the route and the body.
struct Frame {
    FrameKind kind;
    uint32_t id = 0;  ///< ties a reply or an error to its request
    std::string route;
    std::string body;

    bool operator==(const Frame&) const = default;
};

inline constexpr size_t MaxRouteSize = UINT8_MAX;
inline constexpr size_t MaxClientFrameSize = 64 << 10;
inline constexpr size_t MaxServerFrameSize = 4 << 20;

/// What the size in front of the frame says.
size_t FrameSize(const Frame& frame);
std::string Pack(const Frame& frame);

class ProtocolError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Cuts a stream of bytes into frames.
class FrameReader {
public:
    explicit FrameReader(size_t maxFrameSize) : _maxFrameSize(maxFrameSize) {}

    void Append(std::string_view bytes);
    /// Nothing until a whole frame has arrived. After a `ProtocolError` the stream is beyond use.
    std::optional<Frame> Next();

private:
    size_t _maxFrameSize;
    std::string _buffer;
    size_t _consumed = 0;
};

}  // namespace Platform::GameServer

#include "platform/game_server/frame.h"

#include <utility>

namespace Platform::GameServer {
namespace {

constexpr size_t PrefixSize = 4;
constexpr size_t HeaderSize = 6;

void AppendNumber(std::string& bytes, uint32_t number) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(number >> shift);
}

uint32_t ReadNumber(std::string_view bytes) {
    uint32_t number = 0;
    for (int i = 0; i < 4; ++i) number |= uint32_t{static_cast<uint8_t>(bytes[i])} << 8 * i;
    return number;
}

}  // namespace

size_t FrameSize(const Frame& frame) {
    return HeaderSize + frame.route.size() + frame.body.size();
}

std::string Pack(const Frame& frame) {
    if (frame.route.size() > MaxRouteSize) throw std::length_error("The route is too long");
    std::string bytes;
    bytes.reserve(PrefixSize + FrameSize(frame));
    AppendNumber(bytes, FrameSize(frame));
    bytes += static_cast<char>(frame.kind);
    AppendNumber(bytes, frame.id);
    bytes += static_cast<char>(frame.route.size());
    bytes.append(frame.route).append(frame.body);
    return bytes;
}

void FrameReader::Append(std::string_view bytes) {
    _buffer.erase(0, std::exchange(_consumed, 0));
    _buffer += bytes;
}

std::optional<Frame> FrameReader::Next() {
    const std::string_view unread = std::string_view(_buffer).substr(_consumed);
    if (unread.size() < PrefixSize) return std::nullopt;
    const size_t size = ReadNumber(unread);
    if (size < HeaderSize || size > _maxFrameSize) throw ProtocolError("A frame's size is out of range");
    if (unread.size() < PrefixSize + size) return std::nullopt;

    const std::string_view bytes = unread.substr(PrefixSize, size);
    const auto kind = static_cast<FrameKind>(bytes[0]);
    const size_t routeSize = static_cast<uint8_t>(bytes[5]);
    if (kind < FrameKind::Handshake || kind > FrameKind::Heartbeat || HeaderSize + routeSize > size) {
        throw ProtocolError("A frame is malformed");
    }
    _consumed += PrefixSize + size;
    return Frame{kind, ReadNumber(bytes.substr(1)), std::string(bytes.substr(HeaderSize, routeSize)),
                 std::string(bytes.substr(HeaderSize + routeSize))};
}

}  // namespace Platform::GameServer

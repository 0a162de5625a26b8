#include "platform/game_server/frame_channel.h"

#include <asio/post.hpp>

namespace Platform::GameServer {
namespace {

using Socket = asio::ip::tcp::socket;

constexpr auto SilenceLimit = 3 * FrameChannel::HeartbeatInterval;
constexpr size_t MaxUnsent = 2 * MaxServerFrameSize;

}  // namespace

std::shared_ptr<FrameChannel> FrameChannel::Open(Socket socket, size_t maxFrameSize, Handlers handlers) {
    const auto channel = std::make_shared<FrameChannel>(std::move(socket), maxFrameSize, std::move(handlers));
    channel->AwaitInput();
    channel->WatchForSilence();
    return channel;
}

FrameChannel::FrameChannel(Socket socket, size_t maxFrameSize, Handlers handlers)
    : _socket(std::move(socket)),
      _silenceTimer(_socket.get_executor()),
      _handlers(std::move(handlers)),
      _reader(maxFrameSize) {
    std::error_code ignored;  // a socket that is already broken shows in the first read
    _socket.non_blocking(true, ignored);
    _socket.set_option(asio::ip::tcp::no_delay(true), ignored);
}

void FrameChannel::Send(const Frame& frame) {
    if (!_socket.is_open()) return;
    if (_unsent.size() > MaxUnsent) {
        asio::post(_socket.get_executor(), [self = shared_from_this()] { self->Lose("The peer does not read"); });
        return;
    }
    _unsent += Pack(frame);
    if (!_isWaitingToWrite) Flush();
}

void FrameChannel::Close() {
    std::error_code ignored;
    _socket.close(ignored);
    _silenceTimer.cancel();
}

void FrameChannel::AwaitInput() {
    _socket.async_wait(Socket::wait_read, [self = shared_from_this()](std::error_code) { self->Receive(); });
}

void FrameChannel::Receive() {
    if (!_socket.is_open()) return;
    char block[16384];
    std::error_code error;
    const size_t count = _socket.read_some(asio::buffer(block), error);
    if (error && error != asio::error::would_block) return Lose(error.message());

    _reader.Append({block, count});
    try {
        while (_socket.is_open()) {
            std::optional<Frame> frame = _reader.Next();
            if (!frame) return AwaitInput();
            _hasHeardPeer = true;
            _handlers.onFrame(std::move(*frame));
        }
    } catch (const ProtocolError& fault) {
        Lose(fault.what(), true);
    }
}

void FrameChannel::Flush() {
    std::error_code error;
    _unsent.erase(0, _socket.write_some(asio::buffer(_unsent), error));
    // A broken connection is left for the reading side to report, after the frames that did arrive.
    if (error && error != asio::error::would_block) _unsent.clear();

    _isWaitingToWrite = !_unsent.empty();
    if (_isWaitingToWrite) {
        _socket.async_wait(Socket::wait_write, [self = shared_from_this()](std::error_code) { self->Flush(); });
    }
}

void FrameChannel::WatchForSilence() {
    _hasHeardPeer = false;
    _silenceTimer.expires_after(SilenceLimit);
    _silenceTimer.async_wait([self = shared_from_this()](std::error_code) {
        if (!self->_socket.is_open()) return;
        self->_hasHeardPeer ? self->WatchForSilence() : self->Lose("The peer fell silent");
    });
}

void FrameChannel::Lose(const std::string& reason, bool isProtocolError) {
    if (!_socket.is_open()) return;
    _handlers.onLost(reason, isProtocolError);
    Close();
}

}  // namespace Platform::GameServer

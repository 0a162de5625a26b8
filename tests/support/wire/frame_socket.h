#pragma once

#include <random>

#include "platform/game_server/frame.h"

namespace Testing {

using Platform::GameServer::Frame;
using Platform::GameServer::FrameKind;
using Platform::GameServer::Pack;

/// Either end of a game-server connection on loopback, with blocking calls. A wait that lasts a minute throws.
class FrameSocket {
public:
    static FrameSocket Connect(int port);
    /// On a free port. Such a socket is only good for `Accept`.
    static FrameSocket Listen();

    FrameSocket(FrameSocket&& other) noexcept;
    ~FrameSocket();

    FrameSocket Accept() const;
    int Port() const;
    int Descriptor() const { return _descriptor; }

    /// That the peer has gone is left for `Receive` to tell.
    void SendBytes(std::string_view bytes) const;
    void Send(const Frame& frame) const { SendBytes(Pack(frame)); }
    /// Nothing once the peer has closed.
    std::optional<Frame> Receive();
    /// Tells the peer that no more will come, and returns what it still sends before it closes.
    std::vector<Frame> Finish();

private:
    explicit FrameSocket(int descriptor);

    int _descriptor;
    Platform::GameServer::FrameReader _reader{Platform::GameServer::MaxServerFrameSize};
};

/// The frame's bytes with a few of them changed, added or cut. Mostly the body suffers, so that the frame gets as far
/// as its decoder.
std::string Mutated(Frame frame, std::mt19937& random);

}  // namespace Testing

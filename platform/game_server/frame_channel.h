#pragma once

#include <functional>
#include <memory>

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>

#include "platform/game_server/frame.h"

namespace Platform::GameServer {

/// Frames over a connected socket, for either end. Everything happens on the thread that runs the socket's context.
class FrameChannel : public std::enable_shared_from_this<FrameChannel> {
public:
    static constexpr std::chrono::seconds HeartbeatInterval{10};

    struct Handlers {
        /// May throw a `ProtocolError`, which ends the connection.
        std::function<void(Frame)> onFrame;
        /// The peer left, fell silent, stopped reading or broke the protocol. It may send last frames, after which the
        /// channel closes. It never runs inside `Send`.
        std::function<void(const std::string& reason, bool isProtocolError)> onLost;
    };

    static std::shared_ptr<FrameChannel> Open(asio::ip::tcp::socket socket, size_t maxFrameSize, Handlers handlers);
    FrameChannel(asio::ip::tcp::socket socket, size_t maxFrameSize, Handlers handlers);

    /// The frame leaves at once unless the socket is full.
    void Send(const Frame& frame);
    /// No handler runs afterwards.
    void Close();

private:
    void AwaitInput();
    void Receive();
    void Flush();
    void WatchForSilence();
    void Lose(const std::string& reason, bool isProtocolError = false);

    asio::ip::tcp::socket _socket;
    asio::steady_timer _silenceTimer;
    Handlers _handlers;
    FrameReader _reader;
    std::string _unsent;
    bool _isWaitingToWrite = false;
    bool _hasHeardPeer = false;
};

}  // namespace Platform::GameServer

#include "platform/game_server/library/native_client.h"

#include <map>
#include <mutex>
#include <thread>

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <fmt/format.h>

#include "platform/game_server/frame_channel.h"
#include "platform/game_server/handshake.h"

namespace Platform::GameServer {

using asio::ip::tcp;

/// The public methods take an order from any thread; the private ones carry it out on the client's own.
class NativeClient::Worker {
public:
    Worker(int connectTimeoutSeconds, Callbacks callbacks)
        : _connectTimeout(connectTimeoutSeconds), _callbacks(std::move(callbacks)) {}

    ~Worker() {
        // Behind the requests that are still to be sent, each of which still gets its one answer.
        asio::post(_io, [this] {
            FailPending();
            _io.stop();
        });
        _thread.join();
    }

    Result Connect(const Identity& identity, std::string host, int port, std::string_view options) {
        Handshake handshake{identity.platform, identity.buildNumber, identity.version};
        try {
            if (!options.empty()) Engine::Json::Overwrite(options, handshake.options);
        } catch (const Engine::Json::Error&) {
            return Result::InvalidJson;
        }
        if (port < 1 || port > UINT16_MAX) return Result::InvalidArgument;

        const std::lock_guard lock(_mutex);
        if (IsUnderWay()) return Result::InvalidState;
        _state = ClientState::Connecting;
        asio::post(_io, [=, this, order = ++_lastOrder] { Dial(order, host, port, Engine::Json::ToText(handshake)); });
        return Result::Ok;
    }

    void Disconnect() {
        const std::lock_guard lock(_mutex);
        if (!IsUnderWay()) return;
        _state = ClientState::Disconnecting;
        asio::post(_io, [this] { End(ClientEvent::Disconnected); });
    }

    Result Request(Frame frame, int timeoutSeconds, AnswerCallback onAnswer) {
        if (frame.route.size() > MaxRouteSize || FrameSize(frame) > MaxClientFrameSize) return Result::InvalidArgument;
        if (State() != ClientState::Connected) return Result::InvalidState;
        asio::post(_io, [this, frame = std::move(frame), timeoutSeconds, onAnswer = std::move(onAnswer)]() mutable {
            Send(frame, timeoutSeconds, std::move(onAnswer));
        });
        return Result::Ok;
    }

    ClientState State() const {
        const std::lock_guard lock(_mutex);
        return _state;
    }

    std::string Serializer() const {
        const std::lock_guard lock(_mutex);
        return _serializer;
    }

private:
    /// One connection, from its dialling to its end. Handlers hold it, and do nothing once it is not the current one.
    struct Link {
        Link(asio::io_context& io, uint64_t order) : order(order), resolver(io), socket(io), timer(io) {}

        uint64_t order;
        tcp::resolver resolver;
        tcp::socket socket;
        asio::steady_timer timer;  // the connect time-out, then the heartbeat
        std::shared_ptr<FrameChannel> channel;
        bool isWelcomed = false;
    };

    bool IsUnderWay() const { return _state == ClientState::Connecting || _state == ClientState::Connected; }

    template <class... Results, class Handler>
    auto WhileCurrent(Handler handler) {
        return [this, link = _link, handler](std::error_code error, const Results&... results) {
            if (link == _link) handler(error, results...);
        };
    }

    void Dial(uint64_t order, const std::string& host, int port, const std::string& handshake) {
        _callbacks.onLog(LogLevel::Info, fmt::format("Connecting to {}:{}", host, port));
        _link = std::make_shared<Link>(_io, order);
        _link->timer.expires_after(_connectTimeout);
        _link->timer.async_wait(WhileCurrent([this](std::error_code) {
            if (!_link->isWelcomed) End(ClientEvent::ConnectFailed, "Connect failed", "The server did not answer");
        }));

        const auto connected =
            WhileCurrent<tcp::endpoint>([this, handshake](std::error_code error, const tcp::endpoint&) {
                if (error) return End(ClientEvent::ConnectError, "Connect error", error.message());
                _link->channel = FrameChannel::Open(
                    std::move(_link->socket), MaxServerFrameSize,
                    {std::bind_front(&Worker::OnFrame, this), std::bind_front(&Worker::OnLost, this)});
                _link->channel->Send({.kind = FrameKind::Handshake, .body = handshake});
            });
        const auto resolved = [this, connected](std::error_code error, const tcp::resolver::results_type& endpoints) {
            if (error) return End(ClientEvent::ConnectError, "Unknown host", error.message());
            asio::async_connect(_link->socket, endpoints, connected);
        };
        _link->resolver.async_resolve(host, std::to_string(port), WhileCurrent<tcp::resolver::results_type>(resolved));
    }

    void OnFrame(const Frame& frame) {
        if ((frame.kind == FrameKind::Welcome) == _link->isWelcomed) throw ProtocolError("A frame is out of turn");
        switch (frame.kind) {
            case FrameKind::Welcome: return OnWelcome(frame.body);
            case FrameKind::Reply: return Answer(frame.id, Result::Ok, frame.body);
            case FrameKind::Error: return Answer(frame.id, Result::ServerError, frame.body);
            case FrameKind::Push: return _callbacks.onPush(frame.route, frame.body);
            case FrameKind::Kick: return End(ClientEvent::Kicked);
            case FrameKind::Heartbeat: return;
            default: throw ProtocolError("The server sent a client's frame");
        }
    }

    void OnWelcome(const std::string& serializer) {
        {
            const std::lock_guard lock(_mutex);
            if (_link->order != _lastOrder || _state != ClientState::Connecting) return;  // called off meanwhile
            _state = ClientState::Connected;
            _serializer = serializer;
        }
        _link->isWelcomed = true;
        ScheduleHeartbeat();
        _callbacks.onEvent(ClientEvent::Connected, "", "");
    }

    void OnLost(const std::string& reason, bool isProtocolError) {
        _callbacks.onLog(isProtocolError ? LogLevel::Error : LogLevel::Warn, "Lost the server: " + reason);
        if (!_link->isWelcomed) return End(ClientEvent::ConnectFailed, "Handshake failed", reason);
        if (isProtocolError) _callbacks.onEvent(ClientEvent::ProtocolError, "Protocol error", reason);
        End(ClientEvent::UnexpectedDisconnect, "Connection lost", reason);
    }

    void ScheduleHeartbeat() {
        _link->timer.expires_after(FrameChannel::HeartbeatInterval);
        _link->timer.async_wait(WhileCurrent([this](std::error_code) {
            _link->channel->Send({FrameKind::Heartbeat});
            ScheduleHeartbeat();
        }));
    }

    struct Pending {
        Pending(asio::steady_timer deadline, AnswerCallback onAnswer)
            : deadline(std::move(deadline)), onAnswer(std::move(onAnswer)) {}

        asio::steady_timer deadline;
        AnswerCallback onAnswer;
    };

    void Send(const Frame& frame, int timeoutSeconds, AnswerCallback onAnswer) {
        if (!_link || !_link->isWelcomed) return onAnswer(Result::Reset, "");
        const auto [pending, isNew] = _pending.try_emplace(frame.id, asio::steady_timer(_io), std::move(onAnswer));
        if (!isNew) return onAnswer(Result::InvalidArgument, "");  // was not moved from: the id is in use
        asio::steady_timer& deadline = pending->second.deadline;
        if (timeoutSeconds > 0) {
            deadline.expires_after(std::chrono::seconds(timeoutSeconds));
            deadline.async_wait([this, id = frame.id](std::error_code cancelled) {
                if (!cancelled) Answer(id, Result::Timeout, "");
            });
        }
        _callbacks.onLog(LogLevel::Debug, fmt::format("Request {} on {}", frame.id, frame.route));
        _link->channel->Send(frame);
    }

    void Answer(uint32_t id, Result result, const std::string& bytes) {
        const auto node = _pending.extract(id);
        if (node) node.mapped().onAnswer(result, bytes);
    }

    void FailPending() {
        while (!_pending.empty()) Answer(_pending.begin()->first, Result::Reset, "");
    }

    void End(ClientEvent event, const std::string& error = "", const std::string& description = "") {
        const std::shared_ptr<Link> link = std::exchange(_link, nullptr);
        if (!link) return;
        std::error_code ignored;
        link->socket.close(ignored);
        link->timer.cancel();
        if (link->channel) link->channel->Close();
        {
            const std::lock_guard lock(_mutex);
            if (link->order == _lastOrder) _state = ClientState::Inited;
        }
        FailPending();
        _callbacks.onEvent(event, error, description);
    }

    const std::chrono::seconds _connectTimeout;
    const Callbacks _callbacks;

    mutable std::mutex _mutex;  // guards the next three
    ClientState _state = ClientState::Inited;
    uint64_t _lastOrder = 0;  // counts the calls of Connect, so that an old link's end leaves a new one's state alone
    std::string _serializer;

    asio::io_context _io{1};
    asio::executor_work_guard<asio::io_context::executor_type> _keepRunning{_io.get_executor()};
    std::shared_ptr<Link> _link;
    std::map<uint32_t, Pending> _pending;
    std::thread _thread{[this] { _io.run(); }};
};

const char* NameOf(ClientEvent event) {
    switch (event) {
        case ClientEvent::Connected: return "connected";
        case ClientEvent::ConnectError: return "connect error";
        case ClientEvent::ConnectFailed: return "connect failed";
        case ClientEvent::Disconnected: return "disconnected";
        case ClientEvent::Kicked: return "kicked";
        case ClientEvent::UnexpectedDisconnect: return "unexpected disconnect";
        case ClientEvent::ProtocolError: return "protocol error";
    }
    return "unknown";
}

const char* NameOf(Result result) {
    switch (result) {
        case Result::Ok: return "VEL-OK";
        case Result::Timeout: return "VEL-TIMEOUT";
        case Result::InvalidJson: return "VEL-INVALID-JSON";
        case Result::InvalidArgument: return "VEL-INVALID-ARGUMENT";
        case Result::InvalidState: return "VEL-INVALID-STATE";
        case Result::Reset: return "VEL-RESET";
        case Result::ServerError: return "VEL-SERVER-ERROR";
        case Result::NotSupported: return "VEL-NOT-SUPPORTED";
    }
    return "VEL-UNKNOWN";
}

NativeClient::NativeClient(int connectTimeoutSeconds, Callbacks callbacks)
    : _worker(std::make_unique<Worker>(connectTimeoutSeconds, std::move(callbacks))) {}

NativeClient::~NativeClient() = default;

Result NativeClient::Connect(const Identity& identity, std::string host, int port, std::string_view handshakeOptions) {
    return _worker->Connect(identity, std::move(host), port, handshakeOptions);
}

void NativeClient::Disconnect() {
    _worker->Disconnect();
}

Result NativeClient::Request(std::string route, std::string bytes, uint32_t id, int timeoutSeconds,
                             AnswerCallback onAnswer) {
    return _worker->Request({FrameKind::Request, id, std::move(route), std::move(bytes)}, timeoutSeconds,
                            std::move(onAnswer));
}

ClientState NativeClient::State() const {
    return _worker->State();
}

std::string NativeClient::Serializer() const {
    return _worker->Serializer();
}

}  // namespace Platform::GameServer

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/game_server/velora.h"

namespace Platform::GameServer {

enum class ClientState {
    Inited = VELORA_STATE_INITED,
    Connecting = VELORA_STATE_CONNECTING,
    Connected = VELORA_STATE_CONNECTED,
    Disconnecting = VELORA_STATE_DISCONNECTING,
};

enum class ClientEvent {
    Connected = VELORA_EV_CONNECTED,
    ConnectError = VELORA_EV_CONNECT_ERROR,
    ConnectFailed = VELORA_EV_CONNECT_FAILED,
    Disconnected = VELORA_EV_DISCONNECTED,
    Kicked = VELORA_EV_KICKED,
    UnexpectedDisconnect = VELORA_EV_UNEXPECTED_DISCONNECT,
    ProtocolError = VELORA_EV_PROTOCOL_ERROR,
};

enum class Result {
    Ok = VELORA_OK,
    Timeout = VELORA_ERR_TIMEOUT,
    InvalidJson = VELORA_ERR_INVALID_JSON,
    InvalidArgument = VELORA_ERR_INVALID_ARGUMENT,
    InvalidState = VELORA_ERR_INVALID_STATE,
    Reset = VELORA_ERR_RESET,
    ServerError = VELORA_ERR_SERVER,
    NotSupported = VELORA_ERR_NOT_SUPPORTED,
};

enum class LogLevel { Debug = VELORA_LOG_DEBUG, Info, Warn, Error };

/// Static texts, for any number.
const char* NameOf(ClientEvent event);
const char* NameOf(Result result);

/// The client end of a game-server connection, with a thread of its own. Any thread may call it.
class NativeClient {
public:
    /// They run on the client's thread, in the order things happened, and never after its destructor has returned.
    struct Callbacks {
        std::function<void(ClientEvent, const std::string& error, const std::string& description)> onEvent;
        std::function<void(const std::string& route, const std::string& bytes)> onPush;
        std::function<void(LogLevel, const std::string& text)> onLog;
    };
    using AnswerCallback = std::function<void(Result, const std::string& bytes)>;

    /// What the handshake says about the program.
    struct Identity {
        std::string platform;
        std::string buildNumber;
        std::string version;
    };

    NativeClient(int connectTimeoutSeconds, Callbacks callbacks);
    ~NativeClient();

    /// `handshakeOptions` is a JSON object of texts, or empty. The outcome arrives as an event.
    Result Connect(const Identity& identity, std::string host, int port, std::string_view handshakeOptions);
    void Disconnect();
    /// Once it is taken, `onAnswer` runs exactly once. A time-out below 1 means none.
    Result Request(std::string route, std::string bytes, uint32_t id, int timeoutSeconds, AnswerCallback onAnswer);

    ClientState State() const;
    /// The name that the server gave in the last handshake.
    std::string Serializer() const;

private:
    class Worker;

    std::unique_ptr<Worker> _worker;
};

}  // namespace Platform::GameServer

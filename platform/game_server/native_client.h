#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Platform::GameServer {

enum class ClientState { Inited, Connecting, Connected, Disconnecting };

enum class ClientEvent {
    Connected = 1,
    ConnectError,   ///< no TCP connection
    ConnectFailed,  ///< no handshake in time
    Disconnected,   ///< as asked for
    Kicked,
    UnexpectedDisconnect,
    ProtocolError,
};

enum class Result {
    Ok = 0,
    Timeout = -2,
    InvalidJson = -3,
    InvalidArgument = -4,
    InvalidState = -6,
    Reset = -11,        ///< the connection ended before the reply
    ServerError = -12,  ///< the bytes are the server's error message
};

enum class LogLevel { Debug, Info, Warn, Error };

std::string_view NameOf(ClientEvent event);
std::string_view NameOf(Result result);

/// The client end of a game-server connection, with a thread of its own. Any thread may call it.
class NativeClient {
public:
    /// They run on the client's thread, in the order things happened, and never after its destructor has returned.
    struct Callbacks {
        std::function<void(ClientEvent, const std::string& error, const std::string& description)> onEvent;
        std::function<void(const std::string& route, const std::string& bytes)> onPush;
        /// Exactly once for each request that was taken.
        std::function<void(uint32_t id, Result, const std::string& bytes)> onAnswer;
        std::function<void(LogLevel, const std::string& text)> onLog;
    };

    /// What the handshake says about the program.
    struct Identity {
        std::string platform;
        std::string buildNumber;
        std::string version;
    };

    NativeClient(Identity identity, int connectTimeoutSeconds, Callbacks callbacks);
    ~NativeClient();

    /// `handshakeOptions` is a JSON object of texts, or empty. The outcome arrives as an event.
    Result Connect(std::string host, int port, std::string_view handshakeOptions);
    void Disconnect();
    /// A time-out below 1 means none.
    Result Request(std::string route, std::string bytes, uint32_t id, int timeoutSeconds);

    ClientState State() const;
    /// The name that the server gave in the last handshake.
    std::string Serializer() const;

private:
    class Worker;

    std::unique_ptr<Worker> _worker;
};

}  // namespace Platform::GameServer

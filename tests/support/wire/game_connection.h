#pragma once

#include "metagame/protos/encoding.h"
#include "metagame/protos/player/authenticate.pb.h"
#include "metagame/protos/routes.h"
#include "tests/support/wire/frame_socket.h"

namespace Testing {

struct Credentials {
    std::string id;
    std::string token;
};

/// A bare client of the game server, which can say what the game never would.
class GameConnection {
public:
    struct Answer {
        std::string error;  ///< the code; empty for a reply
        std::string body;
    };

    /// Connects and shakes hands.
    explicit GameConnection(int port, const std::string& version = "1.0.0");

    FrameSocket& Socket() { return _socket; }
    protos::SerializationFormat Format() const { return _format; }
    std::string Encode(const protos::Message& message) const { return protos::Encode(message, _format); }

    /// Throws unless the very next frame is the answer.
    Answer Ask(const std::string& route, const std::string& body = "{}");
    Answer Ask(const std::string& route, const protos::Message& body) { return Ask(route, Encode(body)); }

    /// Throws when the server refuses.
    template <class Reply>
    Reply Get(const std::string& route, const protos::Message& body) {
        const Answer answer = Ask(route, body);
        if (!answer.error.empty()) throw std::runtime_error(route + " was refused with " + answer.error);
        Reply reply;
        protos::Decode(answer.body, _format, reply);
        return reply;
    }

    Credentials CreateAccount();
    /// The error code, or the empty text.
    std::string TryToLogIn(const Credentials& credentials);
    /// The player's state as the server has it. A connection may log in again and again.
    protos::AuthenticateResponse LogIn(const Credentials& credentials);

private:
    FrameSocket _socket;
    protos::SerializationFormat _format;
    uint32_t _lastId = 0;
};

}  // namespace Testing

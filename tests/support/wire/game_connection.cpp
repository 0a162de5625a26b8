#include "tests/support/wire/game_connection.h"

#include "metagame/protos/account/authenticate_args.pb.h"
#include "metagame/protos/account/authenticate_response.pb.h"
#include "metagame/protos/account/create_account_args.pb.h"
#include "metagame/protos/account/create_account_response.pb.h"
#include "metagame/protos/error.pb.h"
#include "platform/game_server/handshake.h"

namespace Testing {
namespace {

using namespace protos::account;

AuthenticateArgs ToArgs(const Credentials& credentials) {
    AuthenticateArgs args;
    args.set_id(credentials.id);
    args.set_securitytoken(credentials.token);
    return args;
}

}  // namespace

GameConnection::GameConnection(int port, const std::string& version) : _socket(FrameSocket::Connect(port)) {
    const Platform::GameServer::Handshake handshake{.version = version, .options = {{"region", "FR"}}};
    _socket.Send({.kind = FrameKind::Handshake, .body = Engine::Json::ToText(handshake)});
    _format = protos::FormatNamed(_socket.Receive().value().body);
}

GameConnection::Answer GameConnection::Ask(const std::string& route, const std::string& body) {
    _socket.Send({FrameKind::Request, ++_lastId, route, body});
    const std::optional<Frame> frame = _socket.Receive();
    if (!frame || frame->id != _lastId) throw std::runtime_error(route + " was not answered");
    if (frame->kind == FrameKind::Reply) return {.body = frame->body};

    protos::Error error;
    protos::Decode(frame->body, _format, error);
    return {.error = error.code()};
}

Credentials GameConnection::CreateAccount() {
    const auto reply = Get<AccountCreateResponse>(protos::Routes::CreateAccount, CreateAccountArgs());
    return {reply.id(), reply.securitytoken()};
}

std::string GameConnection::TryToLogIn(const Credentials& credentials) {
    return Ask(protos::Routes::Authenticate, ToArgs(credentials)).error;
}

protos::AuthenticateResponse GameConnection::LogIn(const Credentials& credentials) {
    const auto reply = Get<AccountAuthenticateResponse>(protos::Routes::Authenticate, ToArgs(credentials));
    protos::AuthenticateResponse state;
    protos::FromPlainJson(Engine::Json::Parse<std::vector<std::string>>(reply.additionalpayload()).at(0), state);
    return state;
}

}  // namespace Testing

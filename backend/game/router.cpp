/*
 * Decides whether a request may run and what comes back. `Answer` lets `Admit` find and check the
 * route, runs its handler, and turns whatever is thrown into an error frame with the request's id.
 * The constructor settles the format and the minimum version once, so bad options stop the backend
 * at startup and not at the first request.
 */
#include "backend/game/router.h"

#include "engine/core/log.h"
#include "metagame/protos/error.pb.h"
#include "platform/text.h"

namespace Backend {
namespace {

using Platform::GameServer::FrameKind;

/// "1.2.0" gives {1, 2}, which orders as versions do. Nothing when the text is not numbers with dots.
std::optional<std::vector<int64_t>> ParseVersion(const std::string& text) {
    // Numbers and not text, so that 1.10 comes after 1.9. Trailing zeros go because {1, 2, 0}
    // would otherwise order after {1, 2}.
    std::vector<int64_t> numbers;
    for (const std::string& piece : Platform::Text::Split(text, '.')) {
        const auto number = Platform::Text::ParseInteger(piece);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    // "0.0" ends up empty, which as a minimum means no minimum.
    return numbers;
}

}  // namespace

Router::Router(const Options& options) : _options(options), _format(protos::FormatNamed(options.serializer)) {
    if (options.serializer != "json" && options.serializer != "protobuf") {
        throw std::invalid_argument("--serializer takes protobuf or json");
    }
    if (options.minVersion.empty()) return;
    const auto version = ParseVersion(options.minVersion);
    if (!version) throw std::invalid_argument("--min-version takes a version such as 1.2.0");
    _minVersion = *version;
}

Router::Frame Router::Answer(Session& session, const Frame& request) const {
    try {
        return {.kind = FrameKind::Reply,
                .id = request.id,
                .body = Admit(session, request.route).handle(session, request.body)};
    } catch (const Refusal& refusal) {
        // A refusal's code and text reach the client; any other exception is only logged, and the
        // client gets a fixed text.
        return ErrorFrame(request.id, refusal.Code(), refusal.what());
    } catch (const std::exception& fault) {
        Engine::Log::Error("{} failed: {}", request.route, fault.what());
        return ErrorFrame(request.id, Codes::ServerFault, "The server failed");
    }
}

const Router::Route& Router::Admit(const Session& session, const std::string& name) const {
    Require(!_options.maintenance, Codes::Maintenance, "The server is in maintenance");
    // An unreadable version parses to nothing, which orders below every value, so it is refused
    // once a minimum is set.
    Require(_minVersion.empty() || ParseVersion(session.handshake.version) >= _minVersion, Codes::UpdateRequired,
            "The game must be updated");

    const auto found = _routes.find(name);
    Require(found != _routes.end(), Codes::NotFound, "No such route");
    const Access access = found->second.access;
    // Covers development routes too: without a login they answer `NotLoggedIn`, not `Forbidden`.
    Require(access == Access::Anyone || !session.playerId.empty(), Codes::NotLoggedIn, "Log in first");
    Require(access != Access::Development || _options.developmentRoutes, Codes::Forbidden,
            "Development routes are off");
    return found->second;
}

Router::Frame Router::ErrorFrame(uint32_t id, const char* code, const char* reason) const {
    protos::Error error;
    error.set_code(code);
    error.set_msg(reason);
    return {.kind = FrameKind::Error, .id = id, .body = protos::Encode(error, _format)};
}

}  // namespace Backend

#pragma once

#include <map>

#include "backend/game/session.h"
#include "backend/options.h"
#include "backend/rules/refusal.h"
#include "metagame/protos/encoding.h"

namespace Backend {

/// Who may use a route.
enum class Access {
    Anyone,
    LoggedIn,
    Development,  ///< logged in, on a backend that allows the routes that give something for nothing
};

/// The arguments of a route whose body does not matter.
struct NoArgs {};

/// Finds a request's handler, checks who is asking, and turns the outcome into a reply or an error.
class Router {
public:
    using Frame = Platform::GameServer::Frame;

    explicit Router(const Options& options);

    /// `handle` takes the `Session` and the `Args`, and returns a protobuf message. Where `Args` is a protobuf message
    /// too, both travel in the connection's format; otherwise both are plain JSON.
    template <class Args, class Handle>
    void On(const std::string& route, Access access, Handle handle) {
        _routes[route] = {access, [this, handle](Session& session, const std::string& body) {
                              const auto reply = handle(session, Decode<Args>(body));
                              return IsMessage<Args> ? protos::Encode(reply, _format) : protos::ToPlainJson(reply);
                          }};
    }

    Frame Answer(Session& session, const Frame& request) const;

private:
    struct Route {
        Access access;
        std::function<std::string(Session&, const std::string& body)> handle;
    };

    template <class Args>
    static constexpr bool IsMessage = std::derived_from<Args, protos::Message>;

    template <class Args>
    Args Decode(const std::string& body) const try {
        Args args{};
        if constexpr (IsMessage<Args>) {
            protos::Decode(body, _format, args);
        } else if constexpr (!std::same_as<Args, NoArgs>) {
            Engine::Json::Overwrite(body, args);
        }
        return args;
    } catch (const std::runtime_error&) {
        throw Refusal(Codes::Malformed, "The body does not decode");
    }

    const Route& Admit(const Session& session, const std::string& name) const;
    Frame ErrorFrame(uint32_t id, const char* code, const char* reason) const;

    const Options& _options;
    protos::SerializationFormat _format;
    std::vector<int64_t> _minVersion;
    std::map<std::string, Route> _routes;
};

}  // namespace Backend

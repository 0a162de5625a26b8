#pragma once

#include "engine/core/core.h"
#include "engine/core/json.h"
#include "metagame/session/metagame_error.h"

namespace Brakken::MetagameBase {
class IMetagameClient;
}

namespace Velora {
class Body;
}

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors {

using FailureCallback = std::function<void(const std::string& code, const ErrorMetadata& metadata)>;
using ReplyCallback = std::function<void(const Json::Value& reply)>;

/// Speaks to one handler of the game server.
///
/// An operation changes the caches at once and then sends. If a local check fails it does nothing and calls nobody
/// back. Unless it says otherwise a refusal is not undone: the next login brings the server's state. Callbacks may be
/// empty, and never run once the requestor is gone; guard them against their own owner's end with `Bind`.
class MetagameRequestor : public Tracked {
public:
    MetagameRequestor(const MetagameRequestor&) = delete;

protected:
    /// The client, like the caches and the configuration, must outlive the requestor.
    explicit MetagameRequestor(IMetagameClient& client) : _client(client) {}

    IMetagameClient& Client() const { return _client; }

    /// Defined for the reply types of the routes.
    template <class TResponse>
    void Request(const char* route, const Velora::Body& body, std::function<void(const TResponse&)> success,
                 FailureCallback failure);

    /// For a reply whose content does not matter.
    template <class TResponse>
    void Send(const char* route, const Velora::Body& body, Action success, FailureCallback failure) {
        const auto acknowledge = [success = std::move(success)](const TResponse&) {
            if (success) success();
        };
        Request<TResponse>(route, body, acknowledge, std::move(failure));
    }

    /// A failure callback that runs `undo` first.
    static FailureCallback Undoing(Action undo, FailureCallback failure);

private:
    IMetagameClient& _client;
};

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors

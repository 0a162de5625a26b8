/*
 * Turns a typed request into one call on the client, with both callbacks bound to the requestor's
 * life. On the way back an error is reduced to its code and metadata, and its message goes no
 * further.
 */
#include "metagame/requestors/metagame_requestor.h"

#include "engine/core/json_library.h"
#include "metagame/protos/requests/base.pb.h"
#include "metagame/protos/requests/claim_aircraft_upgrade.pb.h"
#include "metagame/protos/requests/purchase_aircraft.pb.h"
#include "metagame/session/metagame_client.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors {
namespace {

// An alias is the same type as the `std::function` that the header writes out, so the definition
// below still matches its declaration.
template <class TResponse>
using Success = std::function<void(const TResponse&)>;

}  // namespace

template <class TResponse>
void MetagameRequestor::Request(const char* route, const Velora::Body& body, Success<TResponse> success,
                                FailureCallback failure) {
    // Tests for an empty callback here, so `Request` can pass `report` on whether or not the
    // caller gave one.
    const auto report = [failure = std::move(failure)](const MetagameError& error) {
        if (failure) failure(error.Code, error.Metadata);
    };
    _client.Request<TResponse>(route, body, Bind(this, std::move(success)), Bind(this, report));
}

// The template's body is visible in this file alone, so a route with a new reply type needs its
// own line here, or its callers fail to link.
template void MetagameRequestor::Request(const char*, const Velora::Body&, Success<Json::Value>, FailureCallback);
template void MetagameRequestor::Request(const char*, const Velora::Body&, Success<protos::Response>, FailureCallback);
template void MetagameRequestor::Request(const char*, const Velora::Body&,
                                         Success<protos::ClaimAircraftUpgradeResponse>, FailureCallback);
template void MetagameRequestor::Request(const char*, const Velora::Body&, Success<protos::PurchaseAircraftResponse>,
                                         FailureCallback);

// `undo` runs untested and so must not be empty. It comes before `failure`, which therefore sees
// the state already restored.
FailureCallback MetagameRequestor::Undoing(Action undo, FailureCallback failure) {
    return [undo = std::move(undo), failure = std::move(failure)](const auto& code, const auto& metadata) {
        undo();
        if (failure) failure(code, metadata);
    };
}

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors

/*
 * Decides what a failed queued request does to the queue and the session: move on, abort, or empty
 * the queue and then abort.
 */
#include "metagame/session/error_handler.h"

namespace Brakken::MetagameBase {

// The caller must keep `request` alive itself: `ResetQueue` drops the queue's pointer to it, and
// the abort callback still uses it afterwards.
void ErrorHandler::HandleQueuedRequestFailed(const IMetagameQueueRequest& request, const MetagameError& error) {
    if (!request.ShouldHandlerError()) return _queue.FinishQueuedRequest();

    if (IsCriticalError(error)) {
        _logger->LogWarning(
            "<MetagameRequestHandler> Invalid queued request {request} in context. Invoking abort callback.",
            {request.ToString()});
        _queue.ResetQueue();
    }
    _abortCallback(request, error);
}

// `AV-409` is critical by its number, `AV-CURR-000` only if it has a message, and a code such as
// `AV` because it is too short. The test for digits comes first because `std::stoi` throws on text
// without a number.
bool ErrorHandler::IsCriticalError(const MetagameError& error) {
    if (error.Code.size() < 3) return true;
    const std::string status = error.Code.substr(error.Code.size() - 3);
    return status.find_first_not_of("0123456789") != status.npos || std::stoi(status) >= 400 || !error.Msg.empty();
}

}  // namespace Brakken::MetagameBase

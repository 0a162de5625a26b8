/*
 * Sends queued requests one at a time, in the order they were added. The front request stays in
 * the queue while it runs, and `_running` holds the scope its completion is bound to, so ending
 * that scope silences a late reply. Adding a request, finishing one and opening a connection all
 * try to start the next.
 */
#include "metagame/session/metagame_request_handler.h"

namespace Brakken::MetagameBase {

MetagameRequestHandler::MetagameRequestHandler(IMetagameClient& client, IMetagameRequestFactory& factory,
                                               std::shared_ptr<Logging::ILogger> logger)
    : _client(client),
      _factory(factory),
      _logger(std::move(logger)),
      _errorHandler(*this, _logger, [&client](const auto&, const auto&) { client.ForceDisconnect(); }) {
    // Requests added while offline stay in the queue, and this event starts them.
    client.OnConnectionOpened.Add(this, &MetagameRequestHandler::TriggerNextQueuedRequest);
}

void MetagameRequestHandler::FinishQueuedRequest() {
    if (_requestQueue.empty()) return;
    const std::string finished = _requestQueue.front()->ToString();
    _requestQueue.pop_front();
    // Must be cleared before the trigger below, which does nothing while a request counts as
    // running.
    _running.reset();
    _logger->LogDebug(
        "<MetagameRequestHandler> Received queued request response {0}. Clean corresponding request. Queue size: {1}.",
        {finished, std::to_string(_requestQueue.size())});
    TriggerNextQueuedRequest();
}

void MetagameRequestHandler::ResetQueue() {
    // Ended first, so the running request can no longer complete into a queue that has moved on.
    _running.reset();
    // The queue is emptied before the first `Abort`, so a request added from inside one joins the
    // new queue and is not aborted by this loop.
    for (const auto& request : std::exchange(_requestQueue, {})) {
        request->Abort({Velora::InternalErrorCode, "The request queue was reset"});
    }
}

void MetagameRequestHandler::AddRequestToQueue(std::shared_ptr<IMetagameQueueRequest> request) {
    _requestQueue.push_back(request);
    _logger->LogDebug("<MetagameRequestHandler> Add new request on route {0}. Queue size: {1}.",
                      {request->Route(), std::to_string(_requestQueue.size())});
    TriggerNextQueuedRequest();
}

void MetagameRequestHandler::TriggerNextQueuedRequest() {
    if (_requestQueue.empty() || _running || !_client.IsConnected()) return;
    _logger->LogDebug("<MetagameRequestHandler> Triggered new request.");
    ExecuteQueuedRequest();
}

void MetagameRequestHandler::ExecuteQueuedRequest() {
    // A copy of the pointer, because a completion during `Execute` takes the request off the queue
    // while it is still on the stack.
    const auto request = _requestQueue.front();
    _logger->LogDebug("<MetagameRequestHandler> Requesting {0}", {request->ToString()});
    const auto completion = std::bind_front(&MetagameRequestHandler::CompleteQueuedRequest, this);
    // The scope is created before `Execute` runs, so a completion that comes at once finds
    // `_running` set.
    request->Execute(_client, Engine::Bind(_running.emplace(), completion));
}

void MetagameRequestHandler::CompleteQueuedRequest(const MaybeError& error) {
    const auto request = _requestQueue.front();
    // Watches this request's own scope, as `_running` may hold the next one's after the error
    // handler returns. If A fails with B waiting and the handler finishes A, B may already be
    // running; A's scope has ended, so B is not taken off by mistake.
    const Engine::Lifetime stillRunning = *_running;
    if (error) _errorHandler.HandleQueuedRequestFailed(*request, *error);
    if (stillRunning.IsAlive()) FinishQueuedRequest();
}

}  // namespace Brakken::MetagameBase

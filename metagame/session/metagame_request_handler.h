#pragma once

#include <deque>

#include "metagame/session/error_handler.h"

namespace Brakken::MetagameBase {

/// Runs requests one at a time, in order, while the session is connected.
class IMetagameRequestHandler {
public:
    virtual ~IMetagameRequestHandler() = default;

    template <class TResponse>
    std::shared_ptr<IMetagameTaskRequestReadOnly<TResponse>> Request(std::string route, BodySource parameters) {
        return Request<TResponse>(std::move(route), {.ShouldHandleError = true}, std::move(parameters));
    }

    template <class TResponse>
    std::shared_ptr<IMetagameTaskRequestReadOnly<TResponse>> Request(std::string route, RequestOptions options,
                                                                     BodySource parameters) {
        const auto request = Factory().BuildTaskRequest<TResponse>(std::move(route), std::move(parameters), options);
        AddRequestToQueue(request);
        return request;
    }

private:
    virtual IMetagameRequestFactory& Factory() = 0;
    virtual void AddRequestToQueue(std::shared_ptr<IMetagameQueueRequest> request) = 0;
};

/// A request that fails is never sent again. One that waits starts when the connection returns.
class MetagameRequestHandler final : public IMetagameRequestHandler,
                                     public IMetagameClientQueueWriteAccess,
                                     public Engine::Tracked {
public:
    /// The client and the factory must outlive the handler.
    MetagameRequestHandler(IMetagameClient& client, IMetagameRequestFactory& factory,
                           std::shared_ptr<Logging::ILogger> logger = Logging::Logger::logger());
    MetagameRequestHandler(const MetagameRequestHandler&) = delete;

    void FinishQueuedRequest() override;
    /// The requests that are removed end with an error.
    void ResetQueue() override;

private:
    IMetagameRequestFactory& Factory() override { return _factory; }
    void AddRequestToQueue(std::shared_ptr<IMetagameQueueRequest> request) override;
    void TriggerNextQueuedRequest();
    void ExecuteQueuedRequest();
    void CompleteQueuedRequest(const MaybeError& error);

    IMetagameClient& _client;
    IMetagameRequestFactory& _factory;
    std::shared_ptr<Logging::ILogger> _logger;
    ErrorHandler _errorHandler;
    std::deque<std::shared_ptr<IMetagameQueueRequest>> _requestQueue;
    std::optional<Engine::Scope> _running;  // while the head is under way
};

}  // namespace Brakken::MetagameBase

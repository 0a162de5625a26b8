#pragma once

#include "metagame/session/queued_request.h"

namespace Brakken::MetagameBase {

/// What the error handler may do to the queue.
class IMetagameClientQueueWriteAccess {
public:
    virtual void FinishQueuedRequest() = 0;
    virtual void ResetQueue() = 0;

protected:
    ~IMetagameClientQueueWriteAccess() = default;
};

class IErrorHandler {
public:
    virtual ~IErrorHandler() = default;
    virtual void HandleQueuedRequestFailed(const IMetagameQueueRequest& request, const MetagameError& error) = 0;
};

/// Aborts when a request fails that asked for its errors to be handled, and empties the queue if the error is critical.
class ErrorHandler final : public IErrorHandler {
public:
    using AbortCallback = std::function<void(const IMetagameQueueRequest&, const MetagameError&)>;

    ErrorHandler(IMetagameClientQueueWriteAccess& queue, std::shared_ptr<Logging::ILogger> logger,
                 AbortCallback abortCallback)
        : _queue(queue), _logger(std::move(logger)), _abortCallback(std::move(abortCallback)) {}

    void HandleQueuedRequestFailed(const IMetagameQueueRequest& request, const MetagameError& error) override;

    /// Every error is, except one without a message whose code ends in three digits below 400.
    static bool IsCriticalError(const MetagameError& error);

private:
    IMetagameClientQueueWriteAccess& _queue;
    std::shared_ptr<Logging::ILogger> _logger;
    AbortCallback _abortCallback;
};

}  // namespace Brakken::MetagameBase

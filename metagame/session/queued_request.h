#pragma once

#include "metagame/session/metagame_client.h"

namespace Brakken::MetagameBase {

struct RequestOptions {
    bool ShouldHandleError = false;  ///< whether a failure goes to the error handler
};

/// Makes a request's body when its turn has come. It is a task, so that it can read files off the main thread.
using BodySource = std::function<Engine::Task<Velora::Body>()>;

class IMetagameRequestReadOnly {
public:
    virtual ~IMetagameRequestReadOnly() = default;
    virtual const std::string& Route() const = 0;
};

class IMetagameRequest : public virtual IMetagameRequestReadOnly {
public:
    using Completion = std::function<void(const MaybeError&)>;

    virtual void Execute(IMetagameClient& client, Completion completion) = 0;
    /// Gives whoever awaits the request this error, unless it already has an outcome.
    virtual void Abort(const MetagameError& error) = 0;
    virtual std::string ToString() const = 0;
};

class IMetagameQueueRequest : public virtual IMetagameRequest {
public:
    virtual bool ShouldHandlerError() const = 0;
};

template <class TResponse>
class ITaskRequest {
public:
    virtual ~ITaskRequest() = default;
    virtual Engine::Task<Outcome<TResponse>> GetAwaitable() const = 0;
};

/// What a caller of the queue gets back.
template <class TResponse>
class IMetagameTaskRequestReadOnly : public virtual IMetagameRequestReadOnly, public ITaskRequest<TResponse> {};

template <class TResponse>
class IMetagameQueueTaskRequest : public IMetagameQueueRequest,
                                  public virtual IMetagameTaskRequestReadOnly<TResponse> {};

/// A request whose body is made only when it is executed, and whose outcome is a task.
template <class TResponse>
class MetagameTaskRequest : public virtual IMetagameRequest,
                            public virtual IMetagameTaskRequestReadOnly<TResponse>,
                            public Engine::Tracked {
public:
    MetagameTaskRequest(int32_t identifier, std::string route, BodySource parameters)
        : _identifier(identifier), _route(std::move(route)), _parameters(std::move(parameters)) {}

    int32_t Identifier() const { return _identifier; }
    const std::string& Route() const override { return _route; }
    std::string ToString() const override { return _route + " (#" + std::to_string(_identifier) + ")"; }
    Engine::Task<Outcome<TResponse>> GetAwaitable() const override { return _taskSource.GetTask(); }

    void Execute(IMetagameClient& client, Completion completion) override { Run(client, std::move(completion)); }
    void Abort(const MetagameError& error) override { _taskSource.Resolve({std::nullopt, error}); }

private:
    Engine::Task<> Run(Engine::Ref<IMetagameClient> client, Completion completion) {
        Outcome<TResponse> outcome;
        try {
            const Velora::Body body = co_await _parameters();
            outcome = co_await client->Request<TResponse>(_route, body);
        } catch (const std::exception& error) {
            outcome.error = MetagameError{Velora::InternalErrorCode, error.what()};
        }
        // Those who await the task resume only after the completion has run, which may free this request.
        _taskSource.Resolve(outcome);
        completion(outcome.error);
    }

    int32_t _identifier;
    std::string _route;
    BodySource _parameters;
    Engine::Promise<Outcome<TResponse>> _taskSource;
};

template <class TResponse>
class MetagameQueueTaskRequest final : public MetagameTaskRequest<TResponse>,
                                       public IMetagameQueueTaskRequest<TResponse> {
public:
    MetagameQueueTaskRequest(int32_t identifier, std::string route, BodySource parameters, RequestOptions options)
        : MetagameTaskRequest<TResponse>(identifier, std::move(route), std::move(parameters)), _options(options) {}

    bool ShouldHandlerError() const override { return _options.ShouldHandleError; }

private:
    RequestOptions _options;
};

class IMetagameRequestFactory {
public:
    virtual ~IMetagameRequestFactory() = default;

    template <class TResponse>
    std::shared_ptr<IMetagameQueueTaskRequest<TResponse>> BuildTaskRequest(std::string route, BodySource parameters,
                                                                           RequestOptions options) {
        return std::make_shared<MetagameQueueTaskRequest<TResponse>>(NextIdentifier(), std::move(route),
                                                                     std::move(parameters), options);
    }

private:
    virtual int32_t NextIdentifier() = 0;
};

/// Numbers its requests from 1.
class MetagameRequestFactory final : public IMetagameRequestFactory {
private:
    int32_t NextIdentifier() override { return ++_counter; }

    int32_t _counter = 0;
};

}  // namespace Brakken::MetagameBase

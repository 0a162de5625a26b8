#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

/// Lets an interceptor stand between a caller and an object's methods, which are called by name.
namespace Brakken::SimpleProxy {

using Arguments = std::vector<std::any>;
using Method = std::function<std::any(const std::any& target, const Arguments& args)>;

struct Invocation {
    SimpleProxy::Method Method;
    std::any Target;
    Arguments Args;

    std::any Proceed() const { return Method(Target, Args); }
};

class IInterceptor {
public:
    virtual ~IInterceptor() = default;
    virtual std::any Intercept(Invocation& invocation) = 0;
};

class IProxy {
public:
    virtual ~IProxy() = default;
    virtual std::any Invoke(const std::string& methodName, Arguments args) = 0;
};

class Proxy final : public IProxy {
public:
    /// `methods` lists what may be called on the target.
    Proxy(std::any target, std::map<std::string, Method> methods, std::shared_ptr<IInterceptor> interceptor)
        : _interceptor(std::move(interceptor)), _target(std::move(target)), _methods(std::move(methods)) {}

    std::any Invoke(const std::string& methodName, Arguments args) override {
        const auto method = _methods.find(methodName);
        if (method == _methods.end()) throw std::invalid_argument("The target has no method " + methodName);
        Invocation invocation{method->second, _target, std::move(args)};
        return _interceptor->Intercept(invocation);
    }

private:
    std::shared_ptr<IInterceptor> _interceptor;
    std::any _target;
    std::map<std::string, Method> _methods;
};

}  // namespace Brakken::SimpleProxy

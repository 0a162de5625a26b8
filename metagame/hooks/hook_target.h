#pragma once

#include "engine/core/task.h"
#include "metagame/velora/serializers.h"
#include "services/persistency/json_type.h"

namespace Brakken::MetagameBase::inline Hooks {

using HookArguments = std::vector<std::any>;
/// Anything that can be written as JSON, or nothing.
using HookResult = Velora::Body;

struct HookMethod {
    std::vector<Persistency::JsonType> parameters;
    std::function<Engine::Task<HookResult>(HookArguments)> call;
};

/// The methods of an object that the account and configuration clients may call by name.
class HookTarget {
public:
    /// The method returns a value, nothing, or a `Task<>` that is awaited. A `std::any` parameter takes any object.
    template <class Result, class... Parameters>
    HookTarget& Expose(std::string name, std::function<Result(Parameters...)> method) {
        const auto call = [method](const HookArguments& arguments) {
            return [&]<size_t... Index>(std::index_sequence<Index...>) {
                return Run<Result>([&] { return method(Cast<std::decay_t<Parameters>>(arguments[Index])...); });
            }
            (std::index_sequence_for<Parameters...>());
        };
        _methods.insert_or_assign(std::move(name), HookMethod{{TypeOf<std::decay_t<Parameters>>()...}, call});
        return *this;
    }

    /// `object` must outlive the hooks.
    template <class Object, class Result, class... Parameters>
    HookTarget& Expose(std::string name, Object& object, Result (Object::*method)(Parameters...)) {
        return Expose(std::move(name), std::function<Result(Parameters...)>(std::bind_front(method, &object)));
    }

    /// Null when there is no such method.
    const HookMethod* Find(const std::string& name) const;

private:
    template <class T>
    static Persistency::JsonType TypeOf() {
        if constexpr (std::is_same_v<T, std::any>) {
            return {typeid(T), Persistency::JsonType::AnyValue().parse};
        } else {
            return {typeid(T),
                    [](std::string_view text) { return std::any(Velora::JsonSerializer().Decode<T>(text)); }};
        }
    }

    template <class T>
    static const T& Cast(const std::any& argument) {
        if constexpr (std::is_same_v<T, std::any>) {
            return argument;
        } else {
            return std::any_cast<const T&>(argument);
        }
    }

    template <class Result>
    static Engine::Task<HookResult> Run(const auto& invoke) {
        if constexpr (std::is_same_v<Result, Engine::Task<>>) {
            return NothingAfter(invoke());
        } else if constexpr (std::is_void_v<Result>) {
            invoke();
            return Done({});
        } else {
            return Done(invoke());
        }
    }

    static Engine::Task<HookResult> Done(HookResult result);
    static Engine::Task<HookResult> NothingAfter(Engine::Task<> work);

    std::map<std::string, HookMethod> _methods;
};

}  // namespace Brakken::MetagameBase::inline Hooks

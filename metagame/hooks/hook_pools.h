#pragma once

#include "metagame/hooks/hook.h"
#include "metagame/hooks/hook_serializer.h"

// A pool calls its hooks in order, on the main thread, and gives their marshalled results. The first error fails the
// task, and the hooks after it are not called.
namespace Brakken::MetagameBase::inline Hooks {

template <class T>
class IHookPool {
public:
    virtual ~IHookPool() = default;
    /// The parameters after the first are read from `additionalArgs`.
    virtual Engine::Task<std::string> CallHooks(T arg, std::string additionalArgs) = 0;
};

template <class T>
class ISingleArgHookPool {
public:
    virtual ~ISingleArgHookPool() = default;
    virtual Engine::Task<std::string> CallHooks(T arg) = 0;
};

class INoArgsHookPool {
public:
    virtual ~INoArgsHookPool() = default;
    virtual Engine::Task<std::string> CallHooks() = 0;
};

class IArgsHookPool {
public:
    virtual ~IArgsHookPool() = default;
    virtual Engine::Task<std::string> CallHooks(HookArguments args) = 0;
};

/// Starts empty, and is shared between a builder and its pools.
template <class HookType>
struct HookList : std::shared_ptr<std::vector<HookType>> {
    HookList() : std::shared_ptr<std::vector<HookType>>(std::make_shared<std::vector<HookType>>()) {}
};

/// The predefined arguments, followed by one from the payload for each further parameter of the method.
HookArguments GenerateAdditionalArguments(const HookMethod& method, HookArguments predefined,
                                          std::string_view additionalArgs, const IHookSerializer& serializer);

template <class HookType>
class HookImpl : public Engine::Tracked {
public:
    HookImpl(SharedHookSerializer serializer, HookList<HookType> hooks)
        : _serializer(std::move(serializer)), _hooks(std::move(hooks)) {}

protected:
    Engine::Task<std::string> CallHooksImpl(HookArguments predefined) {
        return CallHooksImpl(std::move(predefined), _serializer->Marshal({}));
    }

    Engine::Task<std::string> CallHooksImpl(HookArguments predefined, std::string additionalArgs) {
        std::vector<HookResult> results;
        for (size_t i = 0; i < _hooks->size(); ++i) {
            const HookMethod method = _hooks->at(i).Method();
            const auto call =
                method.call(GenerateAdditionalArguments(method, predefined, additionalArgs, *_serializer));
            results.push_back(co_await call);
        }
        co_return _serializer->Marshal(results);
    }

private:
    SharedHookSerializer _serializer;
    HookList<HookType> _hooks;
};

template <class T>
class HookPool final : public IHookPool<T>, public HookImpl<Hook<T>> {
public:
    using HookImpl<Hook<T>>::HookImpl;

    Engine::Task<std::string> CallHooks(T arg, std::string additionalArgs) override {
        return this->CallHooksImpl({std::any(std::move(arg))}, std::move(additionalArgs));
    }
};

template <class T>
class SingleArgHookPool final : public ISingleArgHookPool<T>, public HookImpl<SingleArgHook<T>> {
public:
    using HookImpl<SingleArgHook<T>>::HookImpl;

    Engine::Task<std::string> CallHooks(T arg) override { return this->CallHooksImpl({std::any(std::move(arg))}); }
};

class NoArgsHookPool final : public INoArgsHookPool, public HookImpl<NoArgsHook> {
public:
    using HookImpl::HookImpl;

    Engine::Task<std::string> CallHooks() override { return CallHooksImpl({}); }
};

class ArgsHookPool final : public IArgsHookPool, public HookImpl<HookBase> {
public:
    using HookImpl::HookImpl;

    Engine::Task<std::string> CallHooks(HookArguments args) override { return CallHooksImpl(std::move(args)); }
};

}  // namespace Brakken::MetagameBase::inline Hooks

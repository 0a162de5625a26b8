#pragma once

#include "metagame/hooks/hook_target.h"

namespace Brakken::MetagameBase::inline Hooks {

/// A method of the application that a client calls at a fixed point of its work.
class HookBase {
public:
    /// Throws when the target has no such method.
    HookBase(HookTarget target, std::string methodName);

    const HookTarget& Target() const { return _target; }
    const std::string& MethodName() const { return _methodName; }
    const HookMethod& Method() const { return *_target.Find(_methodName); }

protected:
    void RequireFirstParameter(const std::type_info& type) const;

private:
    HookTarget _target;
    std::string _methodName;
};

class NoArgsHook : public HookBase {
public:
    using HookBase::HookBase;
};

/// A hook whose method takes exactly a `T` first.
template <class T>
class Hook : public HookBase {
public:
    Hook(HookTarget target, std::string methodName) : HookBase(std::move(target), std::move(methodName)) {
        RequireFirstParameter(typeid(T));
    }
};

template <class T>
class SingleArgHook : public Hook<T> {
public:
    using Hook<T>::Hook;
};

}  // namespace Brakken::MetagameBase::inline Hooks

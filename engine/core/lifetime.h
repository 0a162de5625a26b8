#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Engine {

/// Base of whatever may be referred to beyond the current call: a `Ref` target, or the owner of a handler or task.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}  // a copy is another object, with a life of its own
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() { Expire(); }

protected:
    /// Everything bound so far now sees this object as gone.
    void Expire() {
        if (_alive) *std::exchange(_alive, nullptr) = false;
    }

private:
    friend class Lifetime;
    mutable std::shared_ptr<bool> _alive;
};

/// An owner for a stretch of time, such as "while this screen is shown". It can be ended and used again.
class Scope : public Tracked {
public:
    void End() { Expire(); }
};

/// Tells whether a tracked object still exists. It may be carried through other threads, but not made or read there.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Tracked& owner) {
        if (!owner._alive) owner._alive = std::make_shared<bool>(true);
        _alive = owner._alive;
    }
    Lifetime(const Tracked* owner) : Lifetime(owner ? Lifetime(*owner) : Lifetime()) {}

    bool IsAlive() const { return _alive && *_alive; }
    bool operator==(const Lifetime&) const = default;

private:
    std::shared_ptr<const bool> _alive;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A pointer that reads as empty once its target is gone. Following an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Tracked> U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) : _target(target), _lifetime(target) {}

    template <std::derived_from<Tracked> U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _target(other.Get()), _lifetime(other._lifetime) {}

    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_lifetime.IsAlive()) ThrowEmptyRef(typeid(T*));
        return *_target;
    }

    explicit operator bool() const { return _lifetime.IsAlive(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    Lifetime _lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

using Action = std::function<void()>;

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Function>
auto Bind(Lifetime owner, Function function) {
    return [owner = std::move(owner), function = std::move(function)](auto&&... args) mutable {
        if (owner.IsAlive()) function(std::forward<decltype(args)>(args)...);
    };
}

template <class Owner, class Method>
requires std::is_member_function_pointer_v<Method>
auto Bind(Owner* owner, Method method) {
    return Bind(Lifetime(owner), std::bind_front(method, owner));
}

}  // namespace Engine

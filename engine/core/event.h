#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"

namespace Engine {

/// A list of handlers, each bound to an owner and never called once that owner is gone.
///
/// Raising calls a snapshot of the list in order, so a handler may add, remove, or destroy the event itself.
template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    void Add(Lifetime owner, Function function) { Append({std::move(owner), std::move(function), {}}); }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) { Append({owner, std::bind_front(method, owner), IdOf(method)}); }

    /// Removes every handler of `owner`.
    void Remove(const Lifetime& owner) {
        std::erase_if(Edit(), [&](const Handler& handler) { return handler.owner == owner; });
    }

    /// Removes one registration of that method, if there is any.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method) { RemoveLast(owner, IdOf(method)); }

    void Clear() { _handlers = nullptr; }

    size_t Count() const {
        if (!_handlers) return 0;
        return std::ranges::count_if(*_handlers, [](const Handler& handler) { return handler.owner.IsAlive(); });
    }

    void operator()(Args... args) const {
        if (const auto snapshot = _handlers) {
            for (const Handler& handler : *snapshot) {
                if (handler.owner.IsAlive()) handler.function(args...);
            }
        }
    }

private:
    using MethodId = std::array<char, 2 * sizeof(void*)>;

    struct Handler {
        Lifetime owner;
        Function function;
        MethodId method;
    };

    template <class Method>
    static MethodId IdOf(Method method) {
        MethodId id{};
        static_assert(sizeof method <= sizeof id);
        std::memcpy(id.data(), &method, sizeof method);
        return id;
    }

    void Append(Handler handler) {
        if (handler.function) Edit().push_back(std::move(handler));
    }

    void RemoveLast(const Lifetime& owner, MethodId method) {
        auto& handlers = Edit();
        const auto found = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& handler) {
            return handler.owner == owner && handler.method == method;
        });
        if (found != handlers.rend()) handlers.erase(std::next(found).base());
    }

    /// The list without its dead handlers, copied first when a raise is walking it.
    std::vector<Handler>& Edit() {
        if (!_handlers) {
            _handlers = std::make_shared<std::vector<Handler>>();
        } else if (_handlers.use_count() > 1) {
            _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
        }
        std::erase_if(*_handlers, [](const Handler& handler) { return !handler.owner.IsAlive(); });
        return *_handlers;
    }

    std::shared_ptr<std::vector<Handler>> _handlers;
};

extern template class Event<>;

}  // namespace Engine

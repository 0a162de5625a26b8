#pragma once

#include "engine/core/core.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache {

/// The observers of a cache of type `T`. Each is bound to an owner and ends with it.
template <class T>
class IMetagameCacheDelegate {
public:
    using Callback = std::function<void(T&)>;

    /// Unless `addOnly`, the callback is also called at once.
    virtual void AddCacheObserverCallback(Lifetime owner, Callback callback, bool addOnly = false) = 0;
    virtual void RemoveObserverCallback(const Lifetime& owner) = 0;

protected:
    ~IMetagameCacheDelegate() = default;
};

/// A part of the player's state that tells its observers of changes. `T` is the cache that derives from it.
template <class T>
class MetagameCache : public IMetagameCacheDelegate<T> {
public:
    using typename IMetagameCacheDelegate<T>::Callback;

    MetagameCache() = default;
    MetagameCache(const MetagameCache&) = delete;

    void AddCacheObserverCallback(Lifetime owner, Callback callback, bool addOnly = false) override {
        cacheChanged.Add(std::move(owner), callback);
        if (!addOnly) callback(Self());
    }
    void RemoveObserverCallback(const Lifetime& owner) override { cacheChanged.Remove(owner); }

    void NotifyObservers() {
        if (!_inTransaction) cacheChanged(Self());
    }

    /// Holds notifications back until the commit. Transactions do not nest.
    void StartTransaction() { _inTransaction = true; }
    void CommitAndNotify() {
        _inTransaction = false;
        NotifyObservers();
    }

    Event<T&> cacheChanged;

protected:
    ~MetagameCache() = default;

    template <class Value>
    void NotifyIfChanged(Value& field, Value value) {
        if (field == value) return;
        field = std::move(value);
        NotifyObservers();
    }

private:
    T& Self() { return static_cast<T&>(*this); }

    bool _inTransaction = false;
};

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Cache

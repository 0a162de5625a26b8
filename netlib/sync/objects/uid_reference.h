#pragma once

#include "netlib/sync/objects/sync_object.h"

namespace SyncKit {

/// A link to a component of a replicated object, which leads to the matching copy on every peer. It may arrive before
/// that object does.
template <class T>
class Uid::Reference final : public Scheme::ISerializable {
public:
    bool HasValue() const { return Value() != nullptr; }

    T* Value() const {
        if (_uid && !_value) {
            const SyncObject* const object = SyncObject::GetByUid(*_uid);
            _value = object ? object->Owner().template Get<T>() : nullptr;
        }
        return _value.Get();
    }

    /// A component whose object is not online leaves the link empty.
    void SetValue(T* component) {
        const SyncObject* const object = component ? component->Owner().template Get<SyncObject>() : nullptr;
        _uid = object ? object->Uid() : std::nullopt;
        _value = _uid ? component : nullptr;
    }

    /// A link that leads nowhere here is written as empty, and forgotten.
    void OnSerialize(Scheme& scheme) override {
        bool hasValue = HasValue();
        scheme.Set(hasValue);
        _value = nullptr;
        hasValue ? scheme.Set(_uid) : _uid.reset();
    }

private:
    std::optional<Uid> _uid;
    mutable Ref<T> _value;
};

}  // namespace SyncKit

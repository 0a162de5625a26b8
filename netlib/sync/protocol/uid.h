#pragma once

#include "netlib/sync/common.h"

namespace SyncKit {

/// Names a replicated object on every peer. Each peer numbers its own objects, so making one needs no round trip.
class Uid final : public Scheme::ISerializable {
public:
    template <class T>
    class Reference;

    Uid() = default;
    Uid(uint64_t ownerPeerId, uint64_t serial) : _ownerPeerId(ownerPeerId), _serial(serial) {}

    uint64_t OwnerPeerId() const { return _ownerPeerId; }
    uint64_t Serial() const { return _serial; }

    void OnSerialize(Scheme& scheme) override;

    bool Equals(const Uid& other) const { return _ownerPeerId == other._ownerPeerId && _serial == other._serial; }
    bool operator==(const Uid& other) const { return Equals(other); }
    uint32_t Hash() const;

private:
    uint64_t _ownerPeerId = 0;
    uint64_t _serial = 0;
};

}  // namespace SyncKit

template <>
struct std::hash<SyncKit::Uid> {
    size_t operator()(const SyncKit::Uid& uid) const { return uid.Hash(); }
};

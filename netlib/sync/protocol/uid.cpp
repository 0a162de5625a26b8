/*
 * Serializes a uid as two compressed numbers and hashes both: owner 2 and serial 5 give 2 * 397 =
 * 794, then 794 ^ 5 = 799.
 */
#include "netlib/sync/protocol/uid.h"

namespace SyncKit {

void Uid::OnSerialize(Scheme& scheme) {
    scheme.SetCompressed(_ownerPeerId);
    scheme.SetCompressed(_serial);
}

uint32_t Uid::Hash() const {
    const auto fold = [](uint64_t value) { return static_cast<uint32_t>(value ^ (value >> 32)); };
    return (fold(_ownerPeerId) * 397) ^ fold(_serial);
}

}  // namespace SyncKit

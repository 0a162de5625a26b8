#pragma once

#include "netlib/sync/syncers/pose_syncer.h"

namespace SyncKit {

/// Replicates its object's position, rotation and scale.
class TransformSyncer : public PoseSyncer {
public:
    bool periodicScaleSync = false;
    std::optional<CustomVectorCompression> scaleCompression;

    void OnStartOnline() override;
    void OnSerialize(Scheme& scheme, bool isSpawning, uint64_t syncerId, OptionalFilter& filter) override;
};

}  // namespace SyncKit

#include "netlib/sync/syncers/transform_syncer.h"

namespace SyncKit {

void TransformSyncer::OnStartOnline() {
    if (periodicPositionSync || periodicRotationSync || periodicScaleSync) StartAutoSync();
}

void TransformSyncer::OnSerialize(Scheme& scheme, bool isSpawning, uint64_t, OptionalFilter&) {
    SerializePose(scheme, isSpawning, Owner());
    if (isSpawning || periodicScaleSync) {
        Vec3 scale = Owner().LocalScale();
        CustomVectorCompression::Process(scaleCompression, scheme, scale);
        Owner().SetLocalScale(scale);
    }
}

}  // namespace SyncKit

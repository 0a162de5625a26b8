#include "netlib/sync/syncers/pose_syncer.h"

namespace SyncKit {

void PoseSyncer::OnReceivedSync(float delay) {
    if (antiFlicker) antiFlicker->EncloseFlicker();
    onReceivedSync(delay);
}

void PoseSyncer::SerializePose(Scheme& scheme, bool isSpawning, Engine::Object& object) {
    // A spawn is no correction: the model would come gliding in from where its template stands.
    if (scheme.IsReading() && !isSpawning && antiFlicker) antiFlicker->SuppressFlicker();
    if (isSpawning || periodicPositionSync) {
        Vec3 position = object.Position();
        CustomVectorCompression::Process(positionCompression, scheme, position);
        if (scheme.IsReading()) object.SetPosition(position);
    }
    if (isSpawning || periodicRotationSync) {
        Quat rotation = object.Rotation();
        CustomVectorCompression::Process(rotationCompression, scheme, rotation);
        if (scheme.IsReading()) object.SetRotation(rotation);
    }
}

}  // namespace SyncKit

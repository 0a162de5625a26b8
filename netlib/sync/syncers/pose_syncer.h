#pragma once

#include "netlib/sync/syncers/anti_flicker.h"
#include "netlib/sync/syncers/auto_syncer.h"
#include "netlib/sync/syncers/custom_vector_compression.h"

namespace SyncKit {

/// What the ready-made syncers have in common: a world position and rotation. A spawn carries every value; after it,
/// only the periodic ones are sent.
class PoseSyncer : public AutoSyncer {
public:
    bool periodicPositionSync = true;
    bool periodicRotationSync = true;
    std::optional<CustomVectorCompression> positionCompression;
    std::optional<CustomVectorCompression> rotationCompression;
    Ref<AntiFlicker> antiFlicker;

    /// With the state's age in seconds.
    Engine::Event<float> onReceivedSync;

    void OnReceivedSync(float delay) override;

protected:
    void SerializePose(Scheme& scheme, bool isSpawning, Engine::Object& object);
};

}  // namespace SyncKit

#pragma once

#include "netlib/sync/common.h"

namespace SyncKit {

/// Hides corrections. The object itself jumps to each received state, while its drawn model stays behind by an offset
/// that dies away; the offsets of earlier corrections die faster.
class AntiFlicker : public Engine::Component {
public:
    Ref<Engine::Object> model;
    /// How much of an offset is left after a fixed step.
    float translateSmoothing = 0.95f;
    float rotateSmoothing = 0.95f;
    /// A larger correction shows at once.
    float maxTranslationOffset = 3;

    void Created() override { TakeSnapshot(); }
    void Enabled() override { DropLatestOffset(); }
    void Start() override { TakeSnapshot(); }
    void FixedUpdate() override;
    void Update() override;

    /// These two go before and after a correction.
    void SuppressFlicker();
    void EncloseFlicker();

    Vec3 SmoothPosition() const;
    Quat SmoothRotation() const { return _offsetRotate * Owner().Rotation(); }

private:
    void TakeSnapshot();
    void DropLatestOffset();

    Vec3 _snapshotPosition;
    Quat _snapshotRotation;
    Vec3 _offsetTranslate;
    Vec3 _offsetTranslate2nd;
    Vec3 _offsetTranslate3rd;
    Quat _offsetRotate;
    bool _snapshot = false;
};

}  // namespace SyncKit

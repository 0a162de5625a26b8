/*
 * Eases hinged parts towards an angle, lists a container's points, and lets a part follow
 * another's rotation.
 */
#include "combat/aircraft/model_parts.h"

namespace Aerovant::Aircrafts {

void RotatablePiece::EaseTowards(float degrees, Vec3 axis, float easing) const {
    if (!enabled) return;
    // The target is measured from the rest but the step from the present rotation, so repeated
    // calls slow down: at an easing of 0.2, a target of 10 degrees is approached by about 2, then
    // 1.6.
    piece->SetLocalRotation(Lerp(piece->LocalRotation(), defaultRotation * AngleAxis(degrees, axis), easing));
}

std::vector<Ref<Object>> GameplayAircraftVisualContainer::GetChildrenTransforms() const {
    return {Owner().Children().begin(), Owner().Children().end()};
}

void AircraftPartTransformBind::Update() {
    if (isBinded) Owner().SetLocalPosition(bindedTransform->LocalRotation() * defaultLocalPosition);
}

void AircraftPartTransformBind::ResetDefaultPosition() {
    if (isBinded) {
        const Transform bound = bindedTransform->WorldTransform();
        defaultLocalPosition = Inverse(bound.rotation) * Owner().Position() / bound.scale;
    } else {
        defaultLocalPosition = Owner().LocalPosition();
    }
}

}  // namespace Aerovant::Aircrafts

/*
 * Starts endless tweens on UI nodes; Bob and Pulse share the there-and-back motion set by Sway,
 * while Spin loops one way.
 */
#include "content/kit/motion.h"

namespace Aerovant::Content {
namespace {

void Sway(const Tween& tween) {
    tween.SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopKind::Yoyo).SetUnscaled();
}

}  // namespace

void Spin(Object& node, float secondsPerTurn) {
    auto& rectangle = node.Require<Ui::Rectangle>();
    // The angles 0 and -360 look the same, so the restart does not show, and the linear ease keeps
    // the speed even across it.
    Tween::To(
        node, [] { return 0.f; }, [&rectangle](float angle) { rectangle.SetAngle(angle); }, -360.f, secondsPerTurn)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever)
        .SetUnscaled();
}

void Bob(Object& node, Vec2 offset, float seconds) {
    auto& rectangle = node.Require<Ui::Rectangle>();
    // The target is worked out from the position at the time of the call, so the node must be in
    // its place beforehand.
    Sway(rectangle.MoveTo(rectangle.position + offset, seconds));
}

void Pulse(Object& node, float lowestAlpha, float seconds) {
    Sway(node.Add<Ui::Group>().FadeTo(lowestAlpha, seconds));
}

}  // namespace Aerovant::Content

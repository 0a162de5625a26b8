/*
 * Works out where a rectangle lies from its anchors, pivot and offset and from the rectangles
 * above it. Sizes and transforms are computed anew on each call by climbing to the canvas or to a
 * parent without a rectangle, where the screen's area takes over. Changes to a `Place` therefore
 * show at once, at a cost that grows with depth.
 */
#include "engine/ui/rectangle.h"

#include "engine/ui/canvas.h"

namespace Engine::Ui {

Vec2 Rectangle::Size() const {
    return LocalRect().Size();
}

Affine Rectangle::ToScreen() const {
    const Rectangle* const parent = ParentRectangle();
    return (parent ? parent->ToScreen() : Canvas::ToScreen()) * ToParent(ParentRect());
}

void Rectangle::SetScreenPosition(Vec2 point) {
    const Rectangle* const parent = ParentRectangle();
    const Vec2 inParent = (parent ? parent->ToScreen() : Canvas::ToScreen()).InversePoint(point);
    // Moves by the distance from the current pivot, so the anchors stay as they are. A parent
    // scaled to zero has no inverse, and a non-finite value would spoil `position` for good.
    if (IsFinite(Vec3(inParent, 0))) position += inParent - ToParent(ParentRect()).origin;
}

Tween Rectangle::MoveTo(Vec2 target, float seconds) {
    return Tween::To(
        this, [this] { return position; }, [this](Vec2 value) { position = value; }, target, seconds);
}

Rect Rectangle::LocalRectIn(const Rect& parent) const {
    // With anchors 0 and 1 in a parent 1920 wide, a `sizeDelta` of -40 gives 1880, which a central
    // pivot places at -940..940.
    const Vec2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot * size, (1.f - pivot) * size};
}

Affine Rectangle::ToParent(const Rect& parent) const {
    const Transform& pose = Owner().LocalTransform();
    // For a turn about z alone, w and z are the cosine and sine of half the angle; at 90 degrees
    // both are 0.707, giving sine 1 and cosine 0.
    const float sine = 2 * pose.rotation.w * pose.rotation.z, cosine = 1 - 2 * pose.rotation.z * pose.rotation.z;
    return {Vec2(cosine, sine) * pose.scale.x, Vec2(-sine, cosine) * pose.scale.y,
            parent.min + parent.Size() * glm::mix(anchorMin, anchorMax, pivot) + position};
}

const Rectangle* Rectangle::ParentRectangle() const {
    // A canvas ignores its parent even when it hangs under another node.
    return Owner().Parent() && !Owner().Get<Canvas>() ? Owner().Parent()->Get<Rectangle>() : nullptr;
}

Rect Rectangle::ParentRect() const {
    const Rectangle* const parent = ParentRectangle();
    return parent ? parent->LocalRect() : Canvas::Area();
}

Object& AddNode(Object& parent, std::string name, const Place& place) {
    Object& node = parent.AddChild(std::move(name));
    node.Add<Rectangle>(place);
    return node;
}

}  // namespace Engine::Ui

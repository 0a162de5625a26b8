/*
 * Keeps the enabled canvases in a list and walks their trees, lowest sorting order first, to paint
 * them or to find what lies under a point. Both walks share one traversal that hands transform,
 * clip and tint down as a `Surface`, so hits follow the geometry that is drawn. Layout goes over
 * the same list in its own phase and sets the places that the walks read.
 */
#include "engine/ui/canvas.h"

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/group.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_router.h"

namespace Engine::Ui {
namespace {

class LiveCanvases : public Tracked {
public:
    LiveCanvases() {
        World::Current().Phases().layout.Add(this, Canvas::UpdateLayouts);
        // Called for its effect alone: constructing the router hooks it into the input phase.
        WorldState<PointerRouter>();
    }

    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

    /// An insertion sort: stable, free of allocation, and quick on a list that is nearly always in order.
    const std::vector<Canvas*>& BottomToTop() {
        for (auto next = _canvases.begin(); next != _canvases.end(); ++next) {
            // The upper bound puts a canvas after its equals: orders 0, 5, 0 become 0, 0, 5, with
            // the later 0 still second and so drawn above the first.
            const auto slot =
                std::ranges::upper_bound(_canvases.begin(), next, (*next)->sortingOrder, {}, &Canvas::sortingOrder);
            std::rotate(slot, next, next + 1);
        }
        return _canvases;
    }

private:
    std::vector<Canvas*> _canvases;
};

/// Visits a tree in drawing order. The visitor returns whether to go on below the node.
template <class Visitor>
void Walk(Object& object, const Surface& parent, Visitor& visit) {
    const Rectangle* const rectangle = object.Get<Rectangle>();
    if (!rectangle) return;
    Surface surface{parent.toScreen * rectangle->ToParent(parent.rect), rectangle->LocalRectIn(parent.rect),
                    parent.clip, parent.tint * rectangle->tint};
    const Group* const group = object.Get<Group>();
    if (group) surface.tint.a *= group->alpha;
    if (!visit(*rectangle, group, surface)) return;

    // Narrowed only after the visit, so a node is not cut by its own clip.
    if (rectangle->clipsChildren) surface.clip = surface.clip.Intersection(surface.toScreen.Bounds(surface.rect));
    for (Object* child : object.Children()) {
        // A nested canvas is in the list itself while enabled; going into it here would visit it
        // twice.
        if (child->IsActive() && !child->Get<Canvas>()) Walk(*child, surface, visit);
    }
}

template <class Visitor>
void WalkAll(Visitor visit) {
    const Surface screen{Canvas::ToScreen(), Canvas::Area(), {{0, 0}, Application::Get().screenSize}};
    for (const Canvas* canvas : WorldState<LiveCanvases>().BottomToTop()) Walk(canvas->Owner(), screen, visit);
}

}  // namespace

void Canvas::Enabled() {
    WorldState<LiveCanvases>().Add(*this);
}

void Canvas::Disabled() {
    WorldState<LiveCanvases>().Remove(*this);
}

float Canvas::Scale() {
    const Vec2 scales = Application::Get().screenSize / ReferenceSize;
    // The smaller ratio lets the whole reference fit: 2400 x 1080 pixels give 1.25 and 1, so the
    // scale is 1 and the area 2400 units wide.
    return std::min(scales.x, scales.y);
}

Rect Canvas::Area() {
    const Vec2 half = Application::Get().screenSize / (2 * Scale());
    return {-half, half};
}

Affine Canvas::ToScreen() {
    return {{Scale(), 0}, {0, Scale()}, Application::Get().screenSize * 0.5f};
}

void Canvas::UpdateLayouts() {
    for (const Canvas* canvas : WorldState<LiveCanvases>().BottomToTop()) ArrangeTree(canvas->Owner());
}

void Canvas::PaintAll(Painter& painter) {
    WalkAll([&](const Rectangle& rectangle, const Group*, const Surface& surface) {
        // Alphas multiply and clips intersect on the way down, so nothing below could show either.
        if (surface.tint.a <= 0 || surface.clip.IsEmpty()) return false;
        // Children may reach outside their parent, so a node out of view skips only itself.
        if (surface.toScreen.Bounds(surface.rect).Intersection(surface.clip).IsEmpty()) return true;
        rectangle.Owner().ForEach<Graphic>([&](Graphic& graphic) {
            if (!graphic.IsEnabled() || graphic.color.a <= 0) return;
            painter.SetClip(surface.clip);
            graphic.Paint(painter, surface);
        });
        return true;
    });
}

Object* Canvas::HitTest(Vec2 point) {
    Object* topmost = nullptr;
    WalkAll([&](const Rectangle& rectangle, const Group* group, const Surface& surface) {
        if ((group && !group->blocksPointer) || !surface.clip.Contains(point)) return false;
        // There is no early exit, since later nodes are drawn on top. Testing in local space hits
        // a turned rectangle by its true shape, not its bounding box.
        if (rectangle.isHitTarget && surface.rect.Contains(surface.toScreen.InversePoint(point)))
            topmost = &rectangle.Owner();
        return true;
    });
    return topmost;
}

}  // namespace Engine::Ui

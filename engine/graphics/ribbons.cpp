/*
 * Draws a trail behind a moving object as a chain of soft bands. LateUpdate records where the
 * object is, youngest mark first, and drops marks that have grown too old. AddBillboards turns the
 * marks into joints, and AddRibbon lays a band up to each joint from the one before, with width
 * and color set by age.
 */
#include "engine/graphics/ribbons.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

// A trail of 2 seconds keeps a mark about every 0.125 seconds.
constexpr float MarksPerTrail = 16;
constexpr float JumpSpeed = 3000;

struct Joint {
    Vec3 position;
    float along;  // 0 at the head, 1 at the tail
    float opacity = 1;
};

void AddRibbon(size_t count, const auto& jointAt, const RibbonStyle& style, const Eye& eye,
               std::vector<Billboard>& billboards) {
    Vec3 lastLeft, lastRight;
    Color lastColor;
    for (size_t i = 0; i < count; ++i) {
        const auto [position, along, opacity] = jointAt(i);
        // Runs toward the tail, from the joint before to the one after, which evens out bends; the
        // ends use their one neighbor.
        const Vec3 direction = jointAt(std::min(i + 1, count - 1)).position - jointAt(i > 0 ? i - 1 : 0).position;
        const float least = style.leastPixels * eye.pixelSize * Distance(position, eye.position);
        const float width = std::max(Lerp(style.startWidth, style.endWidth, along), least);
        const Vec3 side = Normalized(Cross(position - eye.position, direction)) * (width / 2);
        const Color color = style.color.At(along) * Color{}.WithAlpha(opacity);
        if (i == 0) {  // the head comes to a soft point
            lastLeft = position - Normalized(direction) * (width * 2) - side * 0.3f;
            lastRight = lastLeft + side * 0.6f;
            lastColor = color.WithAlpha(0);
        }
        billboards.push_back({{lastLeft, lastRight, position + side, position - side},
                              lastColor,
                              color,
                              BillboardShape::Band,
                              style.glow});
        // The next band starts on these very corners, so no gap opens at a bend.
        lastLeft = position - side;
        lastRight = position + side;
        lastColor = color;
    }
}

}  // namespace

void TrailRenderer::LateUpdate() {
    const Mark head{Owner().DrawnTransform().position, Time::Now()};
    // Frames under 0.02 seconds count as that long, so a move of up to 60 units never starts the
    // trail afresh.
    if (!_marks.empty() && Distance(head.position, _marks[0].position) > JumpSpeed * std::max(Time::Delta(), 0.02f))
        Clear();
    // The head slides along until it is far enough from the mark behind it to stay.
    if (_marks.size() >= 2 && _marks[0].time - _marks[1].time < seconds / MarksPerTrail) _marks.pop_front();
    // Below, the tail goes once the mark before it is too old as well, which keeps the trail at
    // its full length.
    _marks.push_front(head);
    while (_marks.size() > 2 && head.time - _marks[_marks.size() - 2].time > seconds) _marks.pop_back();
}

void TrailRenderer::Disabled() {
    BillboardSource::Disabled();
    Clear();
}

void TrailRenderer::AddBillboards(const Eye& eye, std::vector<Billboard>& billboards) const {
    const auto jointAt = [&](size_t i) {
        const bool isTail = i + 1 == _marks.size();  // a young trail would end in a hard edge
        return Joint{_marks[i].position, static_cast<float>(_marks[0].time - _marks[i].time) / seconds,
                     isTail ? 0.f : 1.f};
    };
    AddRibbon(_marks.size(), jointAt, style, eye, billboards);
}

}  // namespace Engine

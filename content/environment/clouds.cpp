/*
 * Lays out a fixed field of clouds at construction, from their index alone, and turns each into a
 * quad that faces the eye whenever billboards are gathered.
 */
#include "content/environment/clouds.h"

namespace Aerovant::Content {
namespace {

constexpr int CloudCount = 70;
constexpr float FieldRadius = 17000;
constexpr float GoldenAngle = 137.5f;

}  // namespace

Clouds::Clouds() {
    for (int i = 0; i < CloudCount; ++i) {
        // Keeps the fraction of i² × step in place of a random number: i = 2 with 0.317 gives
        // 0.268.
        const auto scatter = [i](float step) { return Repeat(i * i * step, 1); };
        // An exponent of 0.5 would spread them evenly over the area; 0.7 thins them out towards
        // the rim.
        const float outward = std::pow((i + 1.f) / CloudCount, 0.7f);
        const float width = Lerp(260, 520, scatter(0.317f)) * (1 + 2.2f * outward);
        const Vec3 ground =
            AngleAxis(i * GoldenAngle + 40 * scatter(0.771f), Axis::Up) * Axis::Forward * outward * FieldRadius;
        // A negative width mirrors the picture. The pattern of four pairs each shape with both
        // signs.
        _clouds.push_back({ground + Axis::Up * Lerp(900, 1500, scatter(0.543f)),
                           {i % 4 < 2 ? width : -width, width * Lerp(0.36f, 0.52f, scatter(0.129f))},
                           i % 2 ? BillboardShape::Cloud : BillboardShape::CloudBank});
    }
}

void Clouds::AddBillboards(const Eye& eye, std::vector<Billboard>& billboards) const {
    for (const auto& [center, halfSize, shape] : _clouds) {
        const Vec3 away = Normalized(center - eye.position), across = Normalized(Cross(Axis::Up, away));
        const Vec3 right = across * halfSize.x, up = Cross(away, across) * halfSize.y;
        // Seen from straight above or below it would spin, so it is gone by then.
        const Color color = Color{}.WithAlpha(InverseLerp(0.9f, 0.6f, std::abs(away.y)));
        billboards.push_back({{center - right - up, center - right + up, center + right + up, center + right - up},
                              color,
                              color,
                              shape});
    }
}

}  // namespace Aerovant::Content

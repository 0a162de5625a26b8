/*
 * Models missiles and the streaks of bullets. MissileMesh shapes the body along z, and
 * BuildMissileModel puts it on one child, the motor's flame on a second and the smoke on a third.
 * The smoke is apart from the rest because its child destroys itself, which must not take the body
 * along. The caller keeps the returned particle system to stop the smoke.
 */
#include "content/models/ordnance.h"

#include "engine/graphics/graphics.h"

namespace Aerovant::Content {
namespace {

// The flame and the smoke are placed from here as well, so they follow if the tail is moved.
constexpr float TailZ = -2.5f;

SharedMesh MissileMesh(float radius, Color body, Color band) {
    MeshBuilder builder;
    // Points are a position along z and a radius. The next profile starts where this one ends, at
    // 1.2 with the full radius, so the two colours meet without a gap, and it closes at radius 0
    // for the tip.
    builder.Smooth().Paint(body, 0.3f).Lathe({{TailZ, radius * 0.8f}, {-2.2f, radius}, {1.2f, radius}}, 8);
    builder.Paint(band, 0.3f).Lathe({{1.2f, radius}, {1.9f, radius * 0.8f}, {2.6f, 0}}, 8).Flat();
    // The outline lies at x = -0.03 and is pushed 0.06 along x, which centres the fin on the axis.
    // Its outer edge is just 0.25 long, so the front edge slopes back. The span counts from the
    // axis: radius 0.24 + 0.6 = 0.84 leaves 0.6 showing.
    const auto addFin = [&](float back, float front, float span) {
        builder.Prism({{-0.03f, 0, back}, {-0.03f, span, back}, {-0.03f, span, back + 0.25f}, {-0.03f, 0, front}},
                      {0.06f, 0, 0});
    };
    for (const float roll : {45.f, 135.f, 225.f, 315.f}) {
        builder.At({}, {0, 0, roll});
        addFin(-2.4f, -1.1f, radius + 0.6f);
        addFin(0.5f, 1.3f, radius + 0.3f);
    }
    return builder.Build();
}

}  // namespace

ParticleSystem& BuildMissileModel(Object& root, MissileKind kind) {
    // Both meshes are built on the first call and shared by all later missiles.
    static const SharedMesh light = MissileMesh(0.24f, Color::Hex(0xF1F0EA), Color::Hex(0xD9482F));
    static const SharedMesh heavy = MissileMesh(0.4f, Color::Hex(0x5E6B57), Color::Hex(0xF0B429));
    const bool isHeavy = kind == MissileKind::Heavy;
    root.AddChild("Body").Add<MeshRenderer>(isHeavy ? heavy : light);

    Object& motor = root.AddChild("Motor");
    motor.SetLocalPosition({0, 0, TailZ - 0.5f});
    motor.Add<TrailRenderer>(0.06f, RibbonStyle{.startWidth = 1.8f,
                                                .endWidth = 0.5f,
                                                .color = {Color::Hex(0xFFE9A8), Color::Hex(0xFF7A1E, 0)},
                                                .glow = 0.4f,
                                                .leastPixels = 4});
    // A rate of 60 with a lifetime of 0.06 keeps three or four stars alight at a time, and they
    // move along with the missile.
    motor.Add<ParticleSystem>(ParticleSettings{.rate = 60,
                                               .followsObject = true,
                                               .lifetime = 0.06f,
                                               .shape = BillboardShape::Star,
                                               .startSize = 8,
                                               .endSize = 6,
                                               .startColor = Color::Hex(0xFFC866),
                                               .glow = 0.6f});

    const Color smoke = Color::Hex(isHeavy ? 0xB9B6B2 : 0xFFFFFF);
    Object& trail = root.AddChild("SmokeTrail");
    trail.SetLocalPosition({0, 0, TailZ - 3});
    trail.Add<TrailRenderer>(1.8f,
                             RibbonStyle{.startWidth = 1.2f,
                                         .endWidth = 7,
                                         .color = {smoke.WithAlpha(0.7f), smoke.WithAlpha(0.35f), smoke.WithAlpha(0)},
                                         .leastPixels = 3});
    // Spaced by distance instead of time, so the trail is equally dense at any speed.
    auto& puffs = trail.Add<ParticleSystem>(ParticleSettings{.spacing = 6,
                                                             .spread = 180,
                                                             .lifetime = 2.6f,
                                                             .startSpeed = 2,
                                                             .acceleration = {0, 0.8f, 0},
                                                             .shape = BillboardShape::Puff,
                                                             .startSize = 2.5f,
                                                             .endSize = isHeavy ? 16.f : 12.f,
                                                             .startColor = smoke.WithAlpha(0.6f)});
    // The ribbon is on the same child and goes with the puffs.
    puffs.destroysObjectWhenDone = true;
    return puffs;
}

void BuildTracer(Object& root) {
    // The last colour has no opacity, so the streak fades out towards its end.
    root.AddChild("Tracer").Add<TrailRenderer>(
        0.05f, RibbonStyle{.startWidth = 0.9f,
                           .endWidth = 0.4f,
                           .color = {Color::Hex(0xFFF3B8), Color::Hex(0xFFB02E, 0.9f), Color::Hex(0xFF6A1E, 0)},
                           .glow = 0.25f,
                           .leastPixels = 3.5f});
}

}  // namespace Aerovant::Content

/*
 * Builds the meshes of bodies, nozzles, wings, missiles and landing gear from a design's
 * measurements, coloured with its livery. Bodies, nozzles and wings become rings of corners, which
 * `Skin` lofts and then paints panel by panel as a painter function tells it. Missiles, gear and
 * emblems go straight to a `MeshBuilder`, whose place, paint and smoothing hold for the shapes
 * added after them, so the order of those calls matters.
 */
#include "content/aircraft/airframe_shapes.h"

namespace Aerovant::Content::Airframe {
namespace {

// An airfoil's corners are (share of the chord, share of half the thickness). Its middle is flat, to carry emblems.
constexpr float HingeShare = 0.76f;
// The corners run from the leading edge back to the hinge on one face and return on the other. The
// leading edge must stay first, since `WingSkin` knows it by its share of 0.
const Vec2 FrontAirfoil[] = {{0, 0},      {0.08f, 0.62f},     {0.24f, 1},
                             {0.62f, 1},  {HingeShare, 0.7f}, {HingeShare, -0.7f},
                             {0.62f, -1}, {0.24f, -1},        {0.08f, -0.62f}};
const Vec2 RearAirfoil[] = {{HingeShare, 0.7f}, {1, 0}, {HingeShare, -0.7f}};

constexpr Color White = Color::Hex(0xEEF2F6);

Color Brightened(Color color, float factor) {
    return color * Color{factor, factor, factor};
}

/// Neighbouring panels of a real skin never quite match.
float PanelTone(size_t band, size_t side) {
    // The tones run from 0.975 to 1.025, and two neighbouring sides share one. Band 1, side 4
    // gives (7 + 6) % 5 = 3, hence 1.0125.
    return 0.975f + 0.0125f * static_cast<float>((band * 7 + side / 2 * 3) % 5);
}

/// The direction in which a wing is thick.
Vec3 Across(const Wing& wing) {
    // One direction serves the whole span, so the sections stay parallel. The two leading edges
    // must not lie exactly one behind the other, or the cross product would be zero.
    return Normalized(Cross(Axis::Forward, wing.Stations.back().leadingEdge - wing.Stations.front().leadingEdge));
}

Vec3 OnAirfoil(const Station& station, Vec3 across, Vec2 corner) {
    return station.leadingEdge - Axis::Forward * station.chord * corner.x + across * station.thickness / 2.f * corner.y;
}

}  // namespace

Surface Shapes::SurfaceOf(Paint paint, Vec3 normal) const {
    constexpr float paintGloss = 0.3f;
    switch (paint) {
        // The skin blends into the belly as its normal turns down: a normal.y of -0.5 gives an
        // even mix of both.
        case Paint::Skin: return {Lerp(_livery.Skin, _livery.Belly, InverseLerp(-0.3f, -0.7f, normal.y)), paintGloss};
        case Paint::Belly: return {_livery.Belly, paintGloss};
        case Paint::Trim: return {_livery.Trim, paintGloss};
        case Paint::Accent: return {_livery.Accent, paintGloss};
        case Paint::Glass: return {_livery.Glass, 1};
        case Paint::Metal: return {Color::Hex(0x6A6663), 0.6f};
        case Paint::Dark: break;
    }
    return {Color::Hex(0x111318)};
}

// Gives each triangle three vertices of its own, because neighbouring panels may differ in paint.
// It needs at least two sections with equally many corners, as the first one sets the count of
// sides.
Mesh Shapes::Skin(const std::vector<Ring>& sections, float creaseDegrees, const PanelPainter& painter) const {
    // The normals come from the whole loft, so smooth shading survives the split into separate
    // triangles.
    const SharedMesh bare = MeshBuilder().Smooth(creaseDegrees).Loft(sections).Build();
    const size_t sides = sections.front().size(), bands = sections.size() - 1;

    Mesh painted;
    for (size_t first = 0; first < bare->indices.size(); first += 3) {
        const std::span triangle(&bare->indices[first], 3);
        // The middle of a triangle lies inside its panel, so cutting off the fraction finds the
        // right one. With 4 bands a y of 0.58 gives 2.32, hence band 2; the `min` holds a y of 1
        // in band 3.
        Vec2 middle;
        for (const uint32_t index : triangle) middle += bare->vertices[index].uv / 3.f;
        const auto [paint, brightness] = painter(std::min<size_t>(middle.y * bands, bands - 1), middle.x * sides);

        for (const uint32_t index : triangle) {
            painted.indices.push_back(painted.vertices.size());
            Vertex& vertex = painted.vertices.emplace_back(bare->vertices[index]);
            const Surface surface = SurfaceOf(paint, vertex.normal);
            vertex.color = Brightened(surface.color, brightness);
            vertex.gloss = surface.gloss;
        }
    }
    return painted;
}

SharedMesh Shapes::BodyOf(const Body& body) const {
    const int stride = 1 << static_cast<int>(_detail);
    std::vector<Ring> rings;
    for (const Section& section : body.Sections) {
        // The profile is half an outline, and negative indices mirror it. The loop stops before
        // `last`, because the ring began at that end of the profile. Nine points give 16, 8 or 4
        // corners; a last index divisible by 4 keeps the outline symmetric at each detail.
        const int last = static_cast<int>(section.profile.size()) - 1;
        Ring& ring = rings.emplace_back();
        for (int i = -last; i < last; i += stride) {
            const Vec2 unit = section.profile[std::abs(i)];
            const Vec2 corner(Sign(i) * unit.x * section.halfWidth, unit.y * (unit.y > 0 ? section.up : section.down));
            ring.push_back(section.center +
                           Vec3(corner.x + corner.y * body.Lean, corner.y, glm::dot(corner, section.rake)));
        }
    }
    const size_t sides = rings.front().size();
    const auto painter = [&](size_t band, size_t side) {
        const Paint paint = body.Sections[band].paint;
        // Folding the side number gives both flanks the same tone: of 16 sides, 2 and 13 both
        // count as 2.
        return std::pair(paint, paint == Paint::Skin ? PanelTone(band, std::min(side, sides - 1 - side)) : 1);
    };
    // Fewer sides meet at sharper angles, 45 degrees for 8 round a circle against 22.5 for 16, so
    // coarser bodies need a wider limit to look smooth.
    return MeshBuilder().Append(Skin(rings, _detail == Detail::Near ? 38 : 50, painter)).Build();
}

SharedMesh Shapes::NozzleOf(const Nozzle& nozzle) const {
    // As (share of the length from the exit, share of the radius): down the petals, round the lip and back inside.
    const Vec2 outline[] = {{1, 1}, {0.7f, 0.99f}, {0, 0.76f}, {0, 0.69f}, {0.7f, 0.62f}};
    // Bands count the gaps between the outline's entries, so these two must follow any change to
    // it.
    constexpr size_t petalBand = 1, insideBand = 3;

    std::vector<Ring> rings;
    for (const Vec2& step : outline) {
        const Vec3 center = nozzle.Exit + Axis::Forward * step.x * nozzle.Length;
        const float radius = step.y * nozzle.Radius;
        if (nozzle.IsFlat) {
            const float width = Lerp(radius, nozzle.Radius, 0.7f), height = radius * (step.y - 0.2f);
            const float point = step.x == 0 ? -0.35f : 0;
            rings.push_back({center + Vec3(-width, height, 0), center + Vec3(0, height, point),
                             center + Vec3(width, height, 0), center + Vec3(width, -height, 0),
                             center + Vec3(0, -height, point), center + Vec3(-width, -height, 0)});
        } else {
            rings.push_back(MeshBuilder::Ellipse(center, Vec2(radius), 16 >> static_cast<int>(_detail)));
        }
    }
    const auto painter = [&](size_t band, size_t side) {
        return std::pair(band == insideBand ? Paint::Dark : Paint::Metal, band != petalBand ? 1.15f
                                                                          : side % 2        ? 0.68f
                                                                                            : 0.85f);
    };
    return MeshBuilder().Append(Skin(rings, 0, painter)).Build();
}

SharedMesh Shapes::MissileOf(const Missile& missile) const {
    constexpr float radius = 0.105f;
    const int sides = _detail == Detail::Near ? 8 : 4;

    MeshBuilder builder;
    builder.At(missile.Position).Smooth();
    builder.Paint(SurfaceOf(Paint::Trim)).Lathe({{1.75f, 0}, {1.55f, 0.07f}, {1.25f, radius}}, sides);
    builder.Paint(SurfaceOf(Paint::Accent)).Lathe({{1.25f, radius}, {1.1f, radius}}, sides);
    builder.Paint(White, 0.3f).Lathe({{1.1f, radius}, {-1.5f, radius}}, sides).Flat();
    if (missile.Pylon > 0) {
        builder.Paint(SurfaceOf(Paint::Belly))
            .Box({0, missile.Pylon / 2, -0.3f}, {0.08f, missile.Pylon, 1.3f}, {1, 1.3f});
    }
    if (_detail != Detail::Near) return builder.Build();

    builder.Paint(White, 0.3f);
    // Each prism spans both sides of the axis, so two rolls make four fins.
    for (const float roll : {45, 135}) {
        builder.At(missile.Position, {0, 0, roll});
        builder.Prism(
            {{0, 0, -0.75f}, {0.33f, 0, -1.25f}, {0.33f, 0, -1.48f}, {-0.33f, 0, -1.48f}, {-0.33f, 0, -1.25f}},
            {0, 0.015f, 0});
        builder.Prism({{0, 0, 1.05f}, {0.25f, 0, 0.55f}, {-0.25f, 0, 0.55f}}, {0, 0.015f, 0});
    }
    return builder.Build();
}

Mesh Shapes::WingSkin(const Wing& wing, size_t from, size_t to, std::span<const Vec2> airfoil, float brightness) const {
    const Vec3 across = Across(wing);
    std::vector<Ring> rings;
    for (size_t i = from; i <= to; ++i) {
        Ring& ring = rings.emplace_back();
        for (const Vec2& corner : airfoil) ring.push_back(OnAirfoil(wing.Stations[i], across, corner));
    }
    return Skin(rings, 0, [&](size_t band, size_t side) {
        const bool isLeadingEdge = airfoil.front().x == 0 && (side == 0 || side + 1 == airfoil.size());
        return std::pair(wing.Stations[from + band].paint, isLeadingEdge ? 1.1f : brightness);
    });
}

SharedMesh Shapes::WingOf(const Wing& wing) const {
    const size_t tip = wing.Stations.size() - 1;
    const Control gap = wing.Control.value_or(Control{});

    MeshBuilder builder;
    builder.Append(WingSkin(wing, 0, tip, FrontAirfoil, 1));
    // The rear is left out between the control's stations: a control from 1 to 3 on a wing whose
    // tip is 4 leaves the bays 0 to 1 and 3 to 4.
    if (gap.From > 0) builder.Append(WingSkin(wing, 0, gap.From, RearAirfoil, 1));
    if (gap.To < tip) builder.Append(WingSkin(wing, gap.To, tip, RearAirfoil, 1));
    if (wing.EmblemBay && _detail == Detail::Near) AddEmblems(builder, wing);
    return builder.Build();
}

// The wing must have a `Control`. The darker factor sets the surface off from the wing around it.
SharedMesh Shapes::ControlSurfaceOf(const Wing& wing) const {
    return MeshBuilder().Append(WingSkin(wing, wing.Control->From, wing.Control->To, RearAirfoil, 0.84f)).Build();
}

Vec3 Shapes::HingeAt(const Station& station) {
    return OnAirfoil(station, {}, {HingeShare, 0});
}

void Shapes::AddEmblems(MeshBuilder& builder, const Wing& wing) const {
    constexpr float layer = 0.012f;
    const Station &inner = wing.Stations[*wing.EmblemBay], &outer = wing.Stations[*wing.EmblemBay + 1];
    const float radius = std::min(0.5f, 0.15f * (inner.chord + outer.chord) / 2);
    const Ring disc = MeshBuilder::Ellipse({}, Vec2(radius), 16);
    const Ring dart = {Vec3(0, 0.78f, 0) * radius, Vec3(0.55f, -0.55f, 0) * radius, Vec3(0, -0.22f, 0) * radius,
                       Vec3(-0.55f, -0.55f, 0) * radius};

    for (const float face : {1, -1}) {
        // 0.43 is the middle of the airfoil's flat part, which runs from 0.24 to 0.62.
        const Vec3 from = OnAirfoil(inner, Across(wing), {0.43f, face}),
                   to = OnAirfoil(outer, Across(wing), {0.43f, face});
        // The cross product points the same way for both faces, so `face` turns it outward on the
        // second.
        const Vec3 outward = Normalized(Cross(Axis::Forward, to - from)) * face;
        const Vec3 turn = ToEuler(LookRotation(outward, Axis::Forward));
        builder.At(Lerp(from, to, 0.5f), turn).Paint(White, 0.3f).Prism(disc, Axis::Forward * layer);
        // Twice the disc's depth, so that the dart stands out of it instead of sharing its
        // surface.
        builder.Paint(Color::Hex(0x16264A), 0.3f).Prism(dart, Axis::Forward * 2.f * layer);
    }
    builder.At();
}

SharedMesh Shapes::GearOf(Vec3 mount, float wheelRadius) const {
    // The ground is `GroundClearance` below the origin: a wheel of radius 0.4 has its axle at
    // -1.7.
    const Vec3 axle(mount.x, wheelRadius - GroundClearance, mount.z), knee = Lerp(mount, axle, 0.6f);
    const float width = 0.36f * wheelRadius;
    const float outboard = width + 0.07f;

    MeshBuilder builder;
    builder.Smooth().Paint(White, 0.4f).Cylinder(mount, knee, 0.1f, 0.085f, 8);
    builder.Cylinder(knee, mount + Vec3(-0.3f * mount.x, 0, -0.9f), 0.04f, 0.04f, 6);
    builder.Paint(Color::Hex(0xB8BEC6), 0.9f).Cylinder(knee, axle - Axis::Up * 0.06f, 0.06f, 0.06f, 8);

    // The lathe's axis is turned to lie across the aircraft, beside the leg. The hub's profile
    // starts at -`outboard`, which is back at the leg.
    builder.At(axle + Axis::Right * outboard, {0, 90, 0}).Paint(Color::Hex(0x1B1D21), 0.1f);
    builder.Lathe({{-width, 0.8f * wheelRadius},
                   {-width / 2, wheelRadius},
                   {width / 2, wheelRadius},
                   {width, 0.8f * wheelRadius}},
                  16);
    builder.Paint(Color::Hex(0xB8BEC6), 0.6f)
        .Lathe({{-outboard, 0.5f * wheelRadius}, {width + 0.02f, 0.5f * wheelRadius}}, 12);

    builder.At().Flat().Paint(SurfaceOf(Paint::Belly));
    return builder
        .Box(Lerp(mount, axle, 0.2f) + Vec3(0.16f, 0, -0.2f), {0.03f, 0.4f * (mount.y - axle.y), 0.9f}, {1, 1.3f})
        .Build();
}

}  // namespace Aerovant::Content::Airframe

/*
 * Shapes an island from noise over a polar grid and paints it by height and slope. One coastline
 * function places both the ground and the shallow water, so the two follow the same shore. Trees
 * come last, because they are planted on the finished, painted triangles.
 */
#include "content/environment/islands.h"

#include <glm/gtc/noise.hpp>

#include "engine/graphics/graphics.h"

namespace Aerovant::Content {
namespace {

constexpr glm::ivec2 LandCells{44, 15};
constexpr int TreeAttempts = 220;
constexpr float RimDepth = 3;

constexpr Color Sand = Color::Hex(0xEBD9A6);
constexpr Color LightGrass = Color::Hex(0x86B44E);
constexpr Color DarkGrass = Color::Hex(0x3F8546);
constexpr Color LightRock = Color::Hex(0xB0A18C);
constexpr Color DarkRock = Color::Hex(0x7D766F);
constexpr Color Leaves = Color::Hex(0x2A6B3E);
constexpr Color Lagoon = Color::Hex(0x3FD2CC);

/// An island's ground over polar coordinates: u runs round it, and v from 0 in the middle to 1 at the shore.
class Terrain {
public:
    explicit Terrain(IslandShape shape) : _shape(shape) {}

    float Noise(Vec3 point, float cellsPerRadius) const {
        // Gradient noise is zero on whole lattice points, so the half keeps the island's middle
        // off one when the seed is 0. Other seeds move the window along the diagonal.
        return glm::perlin(Vec2(point.x, point.z) / _shape.radius * cellsPerRadius + _shape.seed * 7.31f + 0.5f);
    }

    Vec3 AtSeaLevel(Vec2 uv) const {
        // The last column takes angle 0, not 360, so that rounding cannot open a seam where the
        // grid closes.
        const Vec3 rim = AngleAxis(uv.x == 1 ? 0 : uv.x * 360, Axis::Up) * Axis::Forward * _shape.radius;
        return rim * uv.y * std::min(1.f, 0.8f + 0.3f * Noise(rim, 0.9f) + 0.1f * Noise(rim, 2.7f));
    }

    Vec3 Ground(Vec2 uv) const {
        Vec3 point = AtSeaLevel(uv);
        // The outermost row drops under the water to hide the land's edge.
        if (uv.y >= 1) return point - Axis::Up * RimDepth;
        const float inland = InverseLerp(0.92f, 0, uv.y);
        // Sideways jitter breaks up the rows, but fades to nothing in the middle and at the beach.
        point += Vec3(Noise(point, 11), 0, Noise(point, 13)) * (_shape.radius * 0.04f * std::min(inland * 4, uv.y * 4));
        // Crests run where the noise crosses zero, since its absolute value is subtracted.
        const float ridges = 1 - std::abs(Noise(point, 2.3f)) * 0.8f - std::abs(Noise(point, 5.1f)) * 0.35f;
        const float massif = glm::smoothstep(0.f, 0.8f, inland) * 0.8f + inland * 0.2f;
        // No factor exceeds 1, so the summit stays within the height.
        point.y = RimDepth + (_shape.height - RimDepth) * massif * ridges * Clamp01(0.9f + Noise(point, 1.4f) * 0.9f);
        return point;
    }

    Color ColorOf(const Vertex& face) const {
        const float patch = Noise(face.position, 5), height = face.position.y / _shape.height;
        if (face.position.y < RimDepth + _shape.height * 0.012f) return Sand;
        // Grass needs flatter ground higher up: a normal.y of about 0.6 at sea level and 0.9 at
        // the summit, give or take the patch.
        if (face.normal.y + patch * 0.15f < 0.6f + height * 0.3f) return Lerp(DarkRock, LightRock, 0.5f + patch);
        return Lerp(LightGrass, DarkGrass, 0.25f + height + patch * 0.8f);
    }

private:
    IslandShape _shape;
};

SharedMesh WithTrees(const Mesh& land, const Terrain& terrain) {
    MeshBuilder builder;
    builder.Append(land);
    for (size_t attempt = 0; attempt < TreeAttempts; ++attempt) {
        const size_t first = attempt * 7919 % (land.indices.size() / 3) * 3;
        const auto corner = [&](size_t i) -> const Vertex& { return land.vertices[land.indices[first + i]]; };
        const Vec3 foot = (corner(0).position + corner(1).position + corner(2).position) / 3.f;
        // Grass is the one ground colour with more green than red; sand and rock have more red.
        const bool isGrass = corner(0).color.g > corner(0).color.r;
        if (!isGrass || terrain.Noise(foot, 3) < -0.05f) continue;
        const float size = 7 + static_cast<float>(attempt % 5);
        builder.Paint(Lerp(Leaves, DarkGrass, attempt % 3 / 2.f));
        builder.Loft(
            {{foot + Vec3(size, -2, 0), foot + Vec3(0, -2, size), foot + Vec3(-size, -2, 0), foot + Vec3(0, -2, -size)},
             {foot + Axis::Up * size * 2.6f}},
            MeshBuilder::Ends::Open);
    }
    return builder.Build();
}

/// Surf on the shore, then turquoise water that deepens into the sea.
SharedMesh Shallows(const Terrain& terrain) {
    static constexpr std::pair<float, Color> bands[] = {{0.95f, Color{}},
                                                        {0.985f, Color::Hex(0xE4FAF5, 0.9f)},
                                                        {1.01f, Lagoon.WithAlpha(0.8f)},
                                                        {1.12f, Lagoon.WithAlpha(0.35f)},
                                                        {1.35f, Lagoon.WithAlpha(0)}};
    constexpr int Last = std::size(bands) - 1;
    // Rows fall on v = 0, 0.25 and so on up to 1; rounding v × 4 finds the band even if v is
    // slightly off.
    const auto band = [](Vec2 uv) { return bands[std::lround(uv.y * Last)]; };
    return MeshBuilder()
        .Smooth()
        .Grid({LandCells.x, Last},
              [&](Vec2 uv) {
                  // Distances above 1 carry the same coastline out to sea. The lift of 0.2 keeps
                  // the surface from flickering against the water.
                  return terrain.AtSeaLevel({uv.x, band(uv).first}) + Axis::Up * 0.2f;
              })
        .Edit([&](Vertex& vertex) { vertex.color = band(vertex.uv).second; })
        .Build();
}

}  // namespace

SharedMesh BuildIsland(Object& root, IslandShape shape) {
    const Terrain terrain(shape);
    const SharedMesh land = MeshBuilder()
                                .Grid(LandCells, [&](Vec2 uv) { return terrain.Ground(uv); })
                                .PaintFaces([&](const Vertex& face) { return terrain.ColorOf(face); })
                                .Edit([](Vertex& vertex) { vertex.uv = {}; })
                                .Build();
    // Drawn with trees, but returned without them.
    root.Add<MeshRenderer>(WithTrees(*land, terrain));
    root.AddChild("Shallows").Add<MeshRenderer>(Shallows(terrain), NewMaterial("unlit", Blend::Alpha));
    return land;
}

}  // namespace Aerovant::Content

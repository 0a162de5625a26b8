/*
 * Builds solids in many ways and checks them by their volume, which comes out right only if the
 * mesh is closed and its triangles face outward. Normals are checked on the way, then smoothing on
 * a cylinder, and last the sections that cannot be joined.
 */
#include "engine/graphics/mesh_builder.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;

/// Negative when the triangles face inward. Each vertex's normal has to agree with its triangle.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]]; };
        const Vec3 a = corner(0).position, facing = Cross(corner(1).position - a, corner(2).position - a);
        for (size_t k = 0; k < 3; ++k) EXPECT_GT(Dot(corner(k).normal, facing), 0);
        // Adds the signed volume of the tetrahedron between the origin and the triangle. On a
        // closed mesh the parts outside the solid cancel out, so the origin may lie anywhere.
        volume += Dot(a, facing) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutward) {
    const Ring square = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    const Ring notched = {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {2, 3, 0}, {2, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}};
    // The less obvious volumes: the notched ring has an area of 9 - 2 = 7; the pyramid holds 4 * 3
    // / 3 = 4; a cylinder of four sides has a square base of area 2, times 2 in length. Mirror
    // keeps the original beside its image, 6 + 6. Mirroring and a negative scale turn triangles
    // inside out, so the builder has to reverse them for the volume to stay positive.
    const std::tuple<const char*, SharedMesh, float> cases[] = {
        {"box", MeshBuilder().Box({5, 6, 7}, {1, 2, 3}).Build(), 6},
        {"prism", MeshBuilder().Prism(square, {0, 0, 3}).Build(), 12},
        {"prism the other way", MeshBuilder().Prism(square, {0, 0, -3}).Build(), 12},
        {"concave prism", MeshBuilder().Prism(notched, {0, 0, 1}).Build(), 7},
        {"pyramid", MeshBuilder().Loft({{{1, 1, 3}}, square}).Build(), 4},
        {"backward cylinder", MeshBuilder().Cylinder({0, 0, 2}, {0, 0, 0}, 1, 1, 4).Build(), 4},
        {"mirrored", MeshBuilder().Mirror().At({5, 0, 0}, {10, 20, 30}).Box({}, {1, 2, 3}).Build(), 12},
        {"negative scale", MeshBuilder().At({}, {}, {-2, 1, 1}).Box({}, {1, 2, 3}).Build(), 12},
        {"ball", MeshBuilder().Smooth().Ellipsoid({1, 1, 1}, Vec3(1), 64).Build(), 4 * Pi / 3}};
    for (const auto& [name, mesh, volume] : cases) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(Volume(*mesh), volume, 0.03f);
    }
}

TEST(MeshBuilder, SmoothingRoundsTheSideButKeepsTheRims) {
    const SharedMesh mesh = MeshBuilder().Smooth().Cylinder({0, 0, 0}, {0, 0, 4}, 1, 1, 12).Build();
    for (const Vertex& vertex : mesh->vertices) {
        // Height is measured from the middle, so `cap` points out through the nearer end. A normal
        // blended over the rim would be far from both directions.
        const Vec3 outward(vertex.position.x, vertex.position.y, 0), cap(0, 0, vertex.position.z - 2);
        EXPECT_LT(std::min(Angle(vertex.normal, outward), Angle(vertex.normal, cap)), 0.1f);
    }
}

TEST(MeshBuilder, RefusesSectionsThatCannotBeJoined) {
    // The height differs with the number of sides, so two rings never coincide and only their
    // corner counts clash. A single point may still be joined to a ring, as in the pyramid above.
    const auto ring = [](int sides) { return MeshBuilder::Ellipse({0, 0, sides}, Vec2(1), sides); };
    EXPECT_THROW(MeshBuilder().Loft({ring(4), ring(5)}), std::invalid_argument);
    EXPECT_THROW(MeshBuilder().Loft({ring(4)}), std::invalid_argument);
}

}  // namespace

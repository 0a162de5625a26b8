#pragma once

#include <functional>

#include "engine/core/transform.h"
#include "engine/graphics/mesh.h"

namespace Engine {

/// What a shape is painted with; see `Vertex`.
struct Surface {
    Color color;
    float gloss = 0;
    float glow = 0;
};

/// The corners of a closed outline, in order.
using Ring = std::vector<Vec3>;

/// Models a mesh from shapes. Paint, shading, placement and mirroring hold for all shapes that follow.
///
/// Solids face outward whichever way their outlines run; single faces show to whoever sees them run clockwise.
class MeshBuilder {
public:
    enum class Ends { Closed, Open };

    MeshBuilder& Paint(Surface surface);
    MeshBuilder& Paint(Color color, float gloss = 0, float glow = 0) { return Paint(Surface{color, gloss, glow}); }
    /// Within each shape, rounds off the edges that bend by less than `creaseDegrees`.
    MeshBuilder& Smooth(float creaseDegrees = 50);
    MeshBuilder& Flat() { return Smooth(0); }
    /// Replaces the placement; without arguments, shapes go where their coordinates say.
    MeshBuilder& At(Vec3 position = {}, Vec3 eulerDegrees = {}, Vec3 scale = Vec3(1));
    /// While on, every shape also gets its mirror image across x = 0, after its placement.
    MeshBuilder& Mirror(bool isOn = true);

    /// One flat face, which may be concave.
    MeshBuilder& Polygon(const Ring& corners);
    /// One face, with uv (0, 0), (0, 1), (1, 1), (1, 0) at its corners.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// A sheet of `cells` quads through `point(uv)`, which faces up where u runs along x and v along z.
    MeshBuilder& Grid(glm::ivec2 cells, const std::function<Vec3(Vec2)>& point);

    /// A skin over cross-sections that have equally many corners; u runs round it and v along it. A section of one
    /// corner is a tip.
    MeshBuilder& Loft(const std::vector<Ring>& sections, Ends ends = Ends::Closed);
    MeshBuilder& Prism(const Ring& outline, Vec3 offset);
    /// `topScale` narrows the top along x and z.
    MeshBuilder& Box(Vec3 center, Vec3 size, Vec2 topScale = Vec2(1));
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 10);
    /// A solid of revolution about the z axis; each point of the profile is (z, radius).
    MeshBuilder& Lathe(const std::vector<Vec2>& profile, int sides = 10, Ends ends = Ends::Closed);
    MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, int sides = 12);
    /// A finished mesh, with its own paint and shading.
    MeshBuilder& Append(const Mesh& mesh);

    /// Changes every vertex so far: for gradients, baked light and texture coordinates.
    MeshBuilder& Edit(const std::function<void(Vertex&)>& edit);
    /// Repaints every triangle so far as a whole, from its middle (with the paint that it has) and its facing.
    MeshBuilder& PaintFaces(const std::function<Color(const Vertex& middle)>& paint);

    SharedMesh Build() const;

    /// An ellipse across the z axis.
    static Ring Ellipse(Vec3 center, Vec2 radii, int sides);

private:
    struct Shape;

    MeshBuilder& Add(const Shape& shape);
    void AddTriangle(std::array<Vertex, 3> corners);

    std::vector<Vertex> _corners;  // three for each triangle
    Surface _surface;
    Transform _placement;
    float _creaseDegrees = 0;
    bool _isMirroring = false;
};

}  // namespace Engine

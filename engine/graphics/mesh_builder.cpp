/*
 * Turns outlines, grids and lofts into painted triangles with normals. The shape methods fill a
 * Shape with points and faces; Add works out the normals, cuts the faces into triangles and passes
 * them to AddTriangle, which places and mirrors them. Prism, Box, Cylinder, Lathe and Ellipsoid
 * get there through Loft. Surface, crease angle, placement and mirroring stay in force for later
 * shapes until they are set again. _corners holds three separate vertices per triangle, and Build
 * merges the equal ones.
 */
#include "engine/graphics/mesh_builder.h"

#include <numeric>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace Engine {
namespace {

using Triangle = std::array<size_t, 3>;

/// At right angles to the outline, and twice as long as its area.
Vec3 AreaVector(const Ring& corners) {
    Vec3 sum;
    // Sums a fan of triangles from corner 0. Where a concave outline makes the fan overlap itself,
    // the surplus has the opposite sign and cancels out.
    for (size_t i = 2; i < corners.size(); ++i) sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

/// Clips ears off the outline, which keeps a concave one's notches open.
std::vector<Triangle> Triangulate(const Ring& corners) {
    const Vec3 normal = AreaVector(corners);
    const auto turn = [&](size_t a, size_t b, size_t c) {
        // Positive when a, b and c turn the same way as the whole outline, zero when they lie on a
        // line.
        return Dot(Cross(corners[b] - corners[a], corners[c] - corners[a]), normal);
    };
    std::vector<size_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](size_t i) {
        return Triangle{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const Triangle& t) {
        return turn(t[0], t[1], t[2]) > 0 && std::ranges::none_of(left, [&](size_t other) {
                   // A corner on the ear's edge blocks it too, hence >= and not >.
                   return std::ranges::count(t, other) == 0 && turn(t[0], t[1], other) >= 0 &&
                          turn(t[1], t[2], other) >= 0 && turn(t[2], t[0], other) >= 0;
               });
    };

    std::vector<Triangle> triangles;
    while (left.size() >= 3) {
        size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
        // When no corner passes as an ear, the last one is cut all the same. So the loop always
        // ends, with n - 2 triangles for n corners.
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<ptrdiff_t>(ear));
    }
    return triangles;
}

Ring Moved(Ring ring, Vec3 offset) {
    for (Vec3& corner : ring) corner += offset;
    return ring;
}

}  // namespace

/// Faces that share points, and so can be shaded across their edges.
struct MeshBuilder::Shape {
    // The uv belongs to the corner, not to the point, so faces can share a point and still differ
    // in uv, as along a loft's seam.
    struct Corner {
        size_t point;
        Vec2 uv;
    };
    using Face = std::vector<Corner>;

    Ring points;
    std::vector<Face> faces;

    Ring Outline(const Face& face) const {
        Ring outline;
        for (const Corner& corner : face) outline.push_back(points[corner.point]);
        return outline;
    }

    /// The shape has to be closed.
    void TurnOutward() {
        float volume = 0;
        // Adds up pyramids from points[0] to the faces, which gives six times the signed volume. A
        // negative sum means that the faces look inward.
        for (const Face& face : faces) volume += Dot(AreaVector(Outline(face)), points[face[0].point] - points[0]);
        if (volume >= 0) return;
        for (Face& face : faces) std::ranges::reverse(face);
    }
};

MeshBuilder& MeshBuilder::Paint(Surface surface) {
    _surface = surface;
    return *this;
}

MeshBuilder& MeshBuilder::Smooth(float creaseDegrees) {
    _creaseDegrees = creaseDegrees;
    return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    // Replaces the last placement; the two do not add up.
    _placement = {position, FromEuler(eulerDegrees), scale};
    return *this;
}

MeshBuilder& MeshBuilder::Mirror(bool isOn) {
    _isMirroring = isOn;
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(const Ring& corners) {
    Shape shape{corners};
    Shape::Face& face = shape.faces.emplace_back();
    for (size_t i = 0; i < corners.size(); ++i) face.push_back({i});
    return Add(shape);
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // Going round from a to d, the corners get uv (0, 0), (0, 1), (1, 1) and (1, 0).
    return Grid({1, 1}, [&](Vec2 uv) { return uv.x == 0 ? (uv.y == 0 ? a : b) : (uv.y == 0 ? d : c); });
}

MeshBuilder& MeshBuilder::Grid(glm::ivec2 cells, const std::function<Vec3(Vec2)>& point) {
    const auto corner = [&](int x, int y) {
        // Has to match the order in which the loops below add points, row by row: with 3 cells
        // across, corner (2, 1) is point 1 x 4 + 2 = 6.
        return Shape::Corner{static_cast<size_t>(y * (cells.x + 1) + x), Vec2(x, y) / Vec2(cells)};
    };
    Shape shape;
    for (int y = 0; y <= cells.y; ++y) {
        for (int x = 0; x <= cells.x; ++x) {
            shape.points.push_back(point(corner(x, y).uv));
            // A cell is added at its last corner, once its four points exist; the first row and
            // column complete none.
            if (x == 0 || y == 0) continue;
            shape.faces.push_back({corner(x - 1, y - 1), corner(x - 1, y), corner(x, y)});
            shape.faces.push_back({corner(x - 1, y - 1), corner(x, y), corner(x, y - 1)});
        }
    }
    return Add(shape);
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Ring>& sections, Ends ends) {
    if (sections.size() < 2) throw std::invalid_argument("A loft needs two sections");
    // A section of one point is a tip, so the longest section decides the number of sides.
    const size_t sides = std::ranges::max(sections, {}, &Ring::size).size(), last = sections.size() - 1;
    Shape shape;
    std::vector<size_t> starts;
    for (const Ring& section : sections) {
        if (section.size() != sides && section.size() != 1) throw std::invalid_argument("A loft's sections differ");
        starts.push_back(shape.points.size());
        shape.points.insert(shape.points.end(), section.begin(), section.end());
    }
    const auto corner = [&](size_t section, size_t side) {
        // The remainder closes the ring: of 8 sides, corner 8 is point 0 again, but with u = 1.
        // For a tip it always gives the single point.
        return Shape::Corner{starts[section] + side % sections[section].size(),
                             Vec2(side, section) / Vec2(sides, last)};
    };

    Shape::Face front, back;
    for (size_t side = 0; side < sides; ++side) {
        for (size_t i = 0; i < last; ++i)
            shape.faces.push_back({corner(i, side), corner(i, side + 1), corner(i + 1, side + 1), corner(i + 1, side)});
        // Runs backwards, so that the two ends face opposite ways.
        front.push_back(corner(0, sides - 1 - side));
        back.push_back(corner(last, side));
    }
    shape.faces.insert(shape.faces.end(), {front, back});
    shape.TurnOutward();
    // TurnOutward needs a closed shape, so even an open loft gets its ends first. They are the
    // last two faces and can be cut off here.
    if (ends == Ends::Open) shape.faces.resize(shape.faces.size() - 2);
    return Add(shape);
}

MeshBuilder& MeshBuilder::Prism(const Ring& outline, Vec3 offset) {
    return Loft({outline, Moved(outline, offset)});
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, Vec2 topScale) {
    const auto level = [&](Vec3 half) {
        // The sign of half.y picks the bottom or the top. A topScale of (0, 1) pinches the top
        // into a ridge along z.
        return Moved({half, half * Vec3(-1, 1, 1), half * Vec3(-1, 1, -1), half * Vec3(1, 1, -1)}, center);
    };
    return Loft({level(size * Vec3(1, -1, 1) / 2.f), level(size * Vec3(topScale.x, 1, topScale.y) / 2.f)});
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const Quat along = FromToRotation(Axis::Forward, to - from);
    const auto end = [&](Vec3 center, float radius) {
        // The ring lies in the xy plane round the origin until `along` turns it. A radius of 0
        // gives a single point, and so a cone.
        Ring ring = Ellipse({}, Vec2(radius), sides);
        for (Vec3& corner : ring) corner = center + along * corner;
        return ring;
    };
    return Loft({end(from, fromRadius), end(to, toRadius)});
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides, Ends ends) {
    std::vector<Ring> sections;
    // A profile point is (place along z, radius).
    for (const Vec2& point : profile) sections.push_back(Ellipse({0, 0, point.x}, Vec2(point.y), sides));
    return Loft(sections, ends);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides) {
    const int bands = std::max(2, sides / 2);
    std::vector<Ring> sections;
    for (int band = 0; band <= bands; ++band) {
        // The sine of a rounded Pi is not quite 0, and Ellipse makes a tip only of exact zeros, so
        // the poles are set by hand. With 8 sides there are 4 bands, 45 degrees apart.
        const float angle = Pi * band / bands, width = band % bands == 0 ? 0 : std::sin(angle);
        sections.push_back(Ellipse(center - Axis::Forward * radii.z * std::cos(angle), Vec2(radii) * width, sides));
    }
    return Loft(sections);
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        // Skips Add: the mesh keeps its own normals and colours, but takes the current placement
        // and mirroring.
        AddTriangle(
            {mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]], mesh.vertices[mesh.indices[i + 2]]});
    }
    return *this;
}

MeshBuilder& MeshBuilder::Edit(const std::function<void(Vertex&)>& edit) {
    // Sees corners after placement, and a shared one once per triangle. Equal corners that come
    // out different no longer merge in Build.
    std::ranges::for_each(_corners, edit);
    return *this;
}

MeshBuilder& MeshBuilder::PaintFaces(const std::function<Color(const Vertex&)>& paint) {
    for (size_t i = 0; i < _corners.size(); i += 3) {
        Vertex &a = _corners[i], &b = _corners[i + 1], &c = _corners[i + 2];
        // Texture coordinates, gloss and glow are those of the first corner; only position and
        // normal are averaged.
        Vertex middle = a;
        middle.position = (a.position + b.position + c.position) / 3.f;
        middle.normal = Normalized(a.normal + b.normal + c.normal);
        a.color = b.color = c.color = paint(middle);
    }
    return *this;
}

SharedMesh MeshBuilder::Build() const {
    const auto mesh = std::make_shared<Mesh>();
    // Starts at a real corner, as a box begun at zero would always take in the origin.
    if (!_corners.empty()) mesh->bounds = {_corners[0].position, _corners[0].position};
    std::unordered_map<std::string_view, uint32_t> known;
    for (const Vertex& corner : _corners) {
        // Corners merge only when they match byte for byte. The keys point into _corners, which
        // does not change during the loop. A flat-shaded box goes from 36 corners to 24 vertices.
        const std::string_view bytes(reinterpret_cast<const char*>(&corner), sizeof corner);
        const auto [entry, isNew] = known.try_emplace(bytes, mesh->vertices.size());
        if (isNew) mesh->vertices.push_back(corner);
        mesh->indices.push_back(entry->second);
        mesh->bounds = {glm::min(mesh->bounds.min, corner.position), glm::max(mesh->bounds.max, corner.position)};
    }
    return mesh;
}

Ring MeshBuilder::Ellipse(Vec3 center, Vec2 radii, int sides) {
    if (radii == Vec2(0)) return {center};
    Ring ring;
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * Pi * side / sides;
        // Starts at +y and goes towards +x.
        ring.push_back(center + Vec3(radii.x * std::sin(angle), radii.y * std::cos(angle), 0));
    }
    return ring;
}

MeshBuilder& MeshBuilder::Add(const Shape& shape) {
    // Scaled to unit length by hand: the faces of a small detail are too small for `Normalized`.
    const auto direction = [](Vec3 v) { return v == Vec3(0) ? v : v / Length(v); };
    std::vector<std::vector<Vec3>> normalsAt(shape.points.size());
    for (const Shape::Face& face : shape.faces) {
        // Unit length, so that a large face counts no more than a small one at a shared point.
        const Vec3 normal = direction(AreaVector(shape.Outline(face)));
        for (const Shape::Corner& corner : face) normalsAt[corner.point].push_back(normal);
    }

    const float leastCosine = std::cos(Radians(_creaseDegrees));
    for (const Shape::Face& face : shape.faces) {
        const Ring outline = shape.Outline(face);
        const Vec3 facing = direction(AreaVector(outline));
        const auto vertex = [&](size_t index) {
            // With a crease angle of 0 this is all there is, and the corner takes the face's own
            // normal. Otherwise it is too small to show.
            Vec3 normal = facing * 1e-3f;
            for (const Vec3& other : normalsAt[face[index].point]) {
                // At 40 degrees, faces 30 degrees apart blend (0.87 against 0.77), while those at
                // a right angle keep a hard edge.
                if (_creaseDegrees > 0 && Dot(other, facing) >= leastCosine) normal += other;
            }
            return Vertex{outline[index], direction(normal), face[index].uv,
                          _surface.color, _surface.gloss,    _surface.glow};
        };
        for (const auto [a, b, c] : Triangulate(outline)) {
            // Drops triangles without area, such as half of each quad that meets a loft's tip.
            if (AreaVector({outline[a], outline[b], outline[c]}) != Vec3(0))
                AddTriangle({vertex(a), vertex(b), vertex(c)});
        }
    }
    return *this;
}

void MeshBuilder::AddTriangle(std::array<Vertex, 3> corners) {
    for (Vertex& corner : corners) {
        corner.position = _placement.Point(corner.position);
        // Dividing by the scale keeps the normal at right angles to a surface that is stretched
        // unevenly.
        corner.normal = Normalized(_placement.rotation * (corner.normal / _placement.scale));
    }
    // An odd number of negative scales turns the triangle inside out; the reversed order brings
    // its front back.
    if (_placement.scale.x * _placement.scale.y * _placement.scale.z < 0) std::ranges::reverse(corners);
    _corners.insert(_corners.end(), corners.begin(), corners.end());
    if (!_isMirroring) return;

    for (Vertex& corner : corners) {
        corner.position.x *= -1;
        corner.normal.x *= -1;
    }
    // The reflection in x = 0 also flips the winding, so the copy goes in backwards.
    _corners.insert(_corners.end(), corners.rbegin(), corners.rend());
}

}  // namespace Engine

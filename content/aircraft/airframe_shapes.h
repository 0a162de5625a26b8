#pragma once

#include "content/aircraft/airframe_design.h"
#include "engine/graphics/mesh_builder.h"

namespace Aerovant::Content::Airframe {

/// How far below an aircraft's centre line the ground is when it stands on its wheels.
inline constexpr float GroundClearance = 2.1f;

enum class Detail { Near, Middle, Far };

/// Turns the parts of a design into meshes in the aircraft's space: the right-hand one of each pair.
class Shapes {
public:
    Shapes(const Livery& livery, Detail detail) : _livery(livery), _detail(detail) {}

    SharedMesh BodyOf(const Body& body) const;
    SharedMesh NozzleOf(const Nozzle& nozzle) const;
    SharedMesh MissileOf(const Missile& missile) const;
    /// The wing without its control surface.
    SharedMesh WingOf(const Wing& wing) const;
    SharedMesh ControlSurfaceOf(const Wing& wing) const;
    /// A leg from `mount` to the ground, with its wheel and door.
    SharedMesh GearOf(Vec3 mount, float wheelRadius) const;

    /// Where a control surface is hinged at that station.
    static Vec3 HingeAt(const Station& station);

private:
    /// Chooses the paint of a loft's panel, and a factor for its brightness.
    using PanelPainter = std::function<std::pair<Paint, float>(size_t band, size_t side)>;

    Surface SurfaceOf(Paint paint, Vec3 normal = Axis::Up) const;
    Mesh Skin(const std::vector<Ring>& sections, float creaseDegrees, const PanelPainter& painter) const;
    /// The bays between two stations, over the listed points of the chord.
    Mesh WingSkin(const Wing& wing, size_t from, size_t to, std::span<const Vec2> airfoil, float brightness) const;
    void AddEmblems(MeshBuilder& builder, const Wing& wing) const;

    const Livery& _livery;
    Detail _detail;
};

}  // namespace Aerovant::Content::Airframe

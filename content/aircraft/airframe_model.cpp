/*
 * Assembles the meshes of an aircraft from its design and caches the result by name. Bodies,
 * nozzles and fixed wings merge into one mesh per level, while moving surfaces stay separate with
 * a hinge each. All parts are kept in aircraft coordinates, so they can be merged again without
 * moving them, as the far level and the whole model require.
 */
#include "content/aircraft/airframe_model.h"

#include <map>
#include <mutex>

namespace Aerovant::Content::Airframe {
namespace {

const Vec3 MirrorScale(-1, 1, 1);
constexpr float PaintjobExtent = 18;
constexpr float NoseWheelRadius = 0.27f;
constexpr float MainWheelRadius = 0.42f;

// Judged by the middle of the bounds, with a small tolerance: a fuselage centred on x = 0 stays
// single, and a wing centred on x = 3 gets a twin.
bool IsPaired(const Mesh& mesh) {
    return mesh.bounds.Center().x > 0.1f;
}

void AppendPair(MeshBuilder& builder, const SharedMesh& mesh) {
    // The mirror is switched off again so that it does not affect what is appended next.
    builder.Mirror(IsPaired(*mesh)).Append(*mesh).Mirror(false);
}

/// A paint job is laid over the aircraft from above.
SharedMesh Finish(MeshBuilder& builder) {
    // The image spans 18 units around the origin: x = -9 maps to 0, x = 0 to 0.5 and x = 9 to 1.
    return builder.Edit([](Vertex& v) { v.uv = Vec2(v.position.x, v.position.z) / PaintjobExtent + 0.5f; }).Build();
}

/// Orients the hinge so that a positive input lowers a trailing edge, swings a rudder's to the left, or folds a wing.
Transform HingeAlong(Role role, Vec3 position, Vec3 line) {
    if (role == Role::Flap || role == Role::Elevator) {
        // The sign makes the line point towards -x on either side: (1, 0, 0) and its mirror image
        // (-1, 0, 0) both give (-1, 0, 0). The same input therefore turns both sides the same way.
        const Vec3 right = line * -Sign(line.x), forward = Cross(right, Axis::Up);
        return {position, LookRotation(forward, Cross(forward, right))};
    }
    return {position, LookRotation(line, Axis::Forward)};
}

/// Hinges `mesh` on the side that `scale` stands for.
Assembly::Hinged Hinge(Role role, Vec3 position, Vec3 line, const Mesh& mesh, Vec3 scale) {
    // The mesh is mirrored before `Finish` lays out the paint job, so a left part takes the paint
    // of its own side.
    return {
        role, HingeAlong(role, position * scale, line * scale), {Finish(MeshBuilder().At({}, {}, scale).Append(mesh))}};
}

void AddWing(const Wing& wing, const Shapes& shapes, MeshBuilder& fixed, std::vector<Assembly::Hinged>& hinged) {
    const SharedMesh mesh = shapes.WingOf(wing);
    if (!wing.Role) AppendPair(fixed, mesh);

    for (const Vec3& side : {Vec3(1), MirrorScale}) {
        // A wing on the centre line, such as a single fin, is its own mirror image and is hinged
        // once.
        if (side == MirrorScale && !IsPaired(*mesh)) break;
        if (wing.Role) {
            hinged.push_back(
                Hinge(*wing.Role, wing.Pivot, wing.Role == Role::Swing ? Axis::Up : Axis::Right, *mesh, side));
        }
        // If the whole wing moves, its control goes into the part just added for this side, so
        // that it follows the wing; otherwise it hangs on the aircraft itself.
        if (!wing.Control) continue;
        const Vec3 root = Shapes::HingeAt(wing.Stations[wing.Control->From]);
        const Vec3 tip = Shapes::HingeAt(wing.Stations[wing.Control->To]);
        (wing.Role ? hinged.back().part.hinged : hinged)
            .push_back(Hinge(wing.Control->Role, root, tip - root, *shapes.ControlSurfaceOf(wing), side));
    }
}

Assembly Assemble(const Design& design, Detail detail) {
    const Shapes shapes(design.Livery, detail);
    MeshBuilder fixed;
    Assembly assembly;
    for (const Body& body : design.Bodies) AppendPair(fixed, shapes.BodyOf(body));
    for (const Nozzle& nozzle : design.Engines) AppendPair(fixed, shapes.NozzleOf(nozzle));
    for (const Wing& wing : design.Wings) AddWing(wing, shapes, fixed, assembly.hinged);
    if (detail != Detail::Far) {
        for (const Missile& missile : design.Missiles) AppendPair(fixed, shapes.MissileOf(missile));
    }
    // Must follow the last append, since it builds the mesh from what has been gathered.
    assembly.mesh = Finish(fixed);
    return assembly;
}

SharedMesh InOnePiece(const Assembly& assembly) {
    MeshBuilder builder;
    builder.Append(*assembly.mesh);
    for (const Assembly::Hinged& hinged : assembly.hinged) builder.Append(*InOnePiece(hinged.part));
    return builder.Build();
}

Model BuildModel(Design design) {
    Model model;
    // From afar no surface is seen to move, and one draw call will do.
    model.levels = {Assemble(design, Detail::Near), Assemble(design, Detail::Middle),
                    Assembly{InOnePiece(Assemble(design, Detail::Far))}};
    // Made from the nearest level, so it includes the missiles but not the landing gear.
    model.whole = InOnePiece(model.levels.front());

    const Shapes shapes(design.Livery, Detail::Near);
    model.landingGear = MeshBuilder()
                            .Mirror()
                            .Append(*shapes.GearOf(design.NoseGear, NoseWheelRadius))
                            .Append(*shapes.GearOf(design.MainGear, MainWheelRadius))
                            .Build();
    // Moved last, because the steps above still read `design`.
    model.design = std::move(design);
    return model;
}

}  // namespace

const Model& Model::Named(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, Model> models;

    // Held while a model is built, so two threads asking for one name don't build it twice. If
    // loading throws, nothing is stored and a later call tries again.
    const std::lock_guard lock(mutex);
    if (!models.contains(name)) models.emplace(name, BuildModel(Design::Load(name)));
    // The reference stays valid as more models are added, because a map does not move its
    // elements.
    return models.at(name);
}

std::vector<Vec3> OnBothSides(Vec3 point) {
    // An exact comparison, without the tolerance of `IsPaired`: a point at x = 0.05 is still
    // doubled.
    if (point.x == 0) return {point};
    return {point, point * MirrorScale};
}

}  // namespace Aerovant::Content::Airframe

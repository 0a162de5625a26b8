/*
 * Turns an airframe model into an object tree with a rig that animates it. `BuildAircraft` adds
 * the levels of detail, a trigger collider, the landing gear and containers of points, and hands
 * each to the rig. The effect builders are stored as templates for the rig to run later. Moving
 * surfaces are registered separately in each level, so that a level can be posed by its own parts.
 */
#include "content/aircraft/aircraft_template.h"

#include "combat/aircraft/aircraft_paintjob_controller.h"
#include "combat/aircraft/gameplay_aircraft_visuals_controller.h"
#include "content/aircraft/aircraft_effects.h"

namespace Aerovant::Content {
namespace {

using namespace Aircrafts;
using Airframe::Assembly;
using Airframe::Role;

// Indexed by level, so it needs at least as many entries as `model.levels`, which has three.
constexpr float LevelScreenHeights[] = {0.1f, 0.025f, 0};
constexpr float NozzleOpening = 0.69f;  // of its outer radius

RotatablePiece& PieceFor(LodJetParts& parts, const Assembly::Hinged& hinged) {
    const bool isLeft = hinged.hinge.position.x < 0;
    switch (hinged.role) {
        case Role::Flap: return isLeft ? parts.flapLeft : parts.flapRight;
        case Role::Elevator: return isLeft ? parts.elevatorLeft : parts.elevatorRight;
        case Role::Swing: return isLeft ? parts.wingRotatorLeft : parts.wingRotatorRight;
        case Role::Rudder: break;
    }
    // Rudders have no left or right slot; each call appends one. The reference holds until the
    // next rudder is added, so the caller must assign through it at once.
    return parts.rudders.emplace_back();
}

/// At rest, `node` has the aircraft's own pose.
void AddAssembly(Object& node, const Assembly& assembly, const SharedMaterial& material, LodJetParts& parts) {
    // Surface meshes are in aircraft coordinates, and so are the hinges, even those nested in
    // another part.
    node.Add<MeshRenderer>(assembly.mesh, material);
    for (const Assembly::Hinged& hinged : assembly.hinged) {
        Object& hinge = node.AddChild("Hinge");
        hinge.SetLocalPosition(hinged.hinge.position);
        hinge.SetLocalRotation(hinged.hinge.rotation);
        PieceFor(parts, hinged) = RotatablePiece(hinge);

        Object& surface = hinge.AddChild("Surface");
        // Undoes the hinge's pose so that the mesh stays where it was modelled. With an unrotated
        // hinge at (3, 0, -2), the surface sits at (-3, 0, 2), and turning the hinge swings it
        // about that point.
        surface.SetLocalPosition(hinged.hinge.InversePoint({}));
        surface.SetLocalRotation(Inverse(hinged.hinge.rotation));
        // The recursion carries a control surface along with the wing it is on, while both are
        // listed in the same `parts`.
        AddAssembly(surface, hinged.part, material, parts);
    }
}

Object& AddLevels(Object& root, const Airframe::Model& model) {
    Object& container = root.AddChild("Model");
    Object& levels = container.AddChild("Levels");
    auto& group = levels.Add<LodGroup>();
    group.size = model.whole->bounds.Size().z;
    const SharedMaterial material = NewMaterial();
    for (size_t i = 0; i < model.levels.size(); ++i) {
        Object& level = levels.AddChild(fmt::format("Level{}", i));
        // The farthest level has no hinged parts, so its `LodJetParts` stays empty.
        AddAssembly(level, model.levels[i], material, level.Add<LodJetParts>());
        group.AddLevel(LevelScreenHeights[i], level);
    }
    return container;
}

GameplayAircraftVisualContainer& AddContainer(Object& root, std::string name) {
    return root.AddChild(std::move(name)).Add<GameplayAircraftVisualContainer>();
}

void AddPoints(GameplayAircraftVisualContainer& container, Vec3 rightHandPoint, float scale = 1) {
    // A point on the centre line gives one child, and one off it gives two.
    for (const Vec3& position : Airframe::OnBothSides(rightHandPoint)) {
        Object& point = container.Owner().AddChild("Point");
        point.SetLocalPosition(position);
        point.SetLocalScale(Vec3(scale));
    }
}

Gameplay::CollisionReference& AddCollider(Object& root, const Bounds& bounds) {
    // Fins and wing tips are too thin to count.
    const Vec3 size = bounds.Size() * Vec3(0.8f, 0.7f, 0.95f);
    // For bounds of 10 x 4 x 16 the box is 8 x 2.8 x 15.2. It is placed around the aircraft's
    // origin, raised by 0.3, and not around the centre of the bounds.
    Object& body = root.AddChild("Collider");
    body.Add<Physics::Collider>(Physics::Shape::Box(size), Vec3(0, 0.3f, 0)).isTrigger = true;
    // Has to be on the collider's own object, because that is where a missile looks for it when it
    // hits.
    return body.Add<Gameplay::CollisionReference>();
}

}  // namespace

void BuildAircraft(Object& root, const Airframe::Model& model) {
    const Airframe::Design& design = model.design;
    root.SetName("Aircraft");
    root.Add<AircraftPainjobController>();
    root.Add<GameplayAircraftEditorVisuals>().jetAnimationData = {.flapAngle = 40,
                                                                  .wingRotatorMaxAngle = design.WingSweep};

    auto& rig = root.Add<GameplayAircraftVisualsController>();
    rig.trailParticlePrefab = BuildWingTrail;
    rig.muzzleFlashParticlePrefab = BuildMuzzleFlash;
    rig.afterBurnerPrefab = BuildAfterburner;
    rig.breakParticlePrefab = BuildBrakeVapour;
    rig.jetTransform = root;
    rig.jetModelContainer = AddLevels(root, model);
    rig.jetCollisionReference = AddCollider(root, model.whole->bounds);
    rig.landingGear = root.AddChild("LandingGear");
    rig.landingGear->Add<MeshRenderer>(model.landingGear);
    // The gear is hidden at first, as if retracted.
    rig.landingGear->SetActive(false);

    rig.missilePortsContainer = AddContainer(root, "MissilePorts");
    for (const Airframe::Missile& missile : design.Missiles) AddPoints(*rig.missilePortsContainer, missile.Position);
    rig.gunPortsContainer = AddContainer(root, "GunPorts");
    for (const Vec3& port : design.GunPorts) AddPoints(*rig.gunPortsContainer, port);
    rig.trailsContainer = AddContainer(root, "Trails");
    for (const Vec3& tip : design.Trails) AddPoints(*rig.trailsContainer, tip);
    rig.breakParticlesContainer = AddContainer(root, "Brakes");
    for (const Vec3& point : design.Brakes) AddPoints(*rig.breakParticlesContainer, point);
    rig.afterBurnerContainer = AddContainer(root, "Afterburners");
    for (const Airframe::Nozzle& nozzle : design.Engines) {
        // The afterburner is built for an opening of radius 1, so the point's scale sizes it: a
        // nozzle of radius 0.5 gives 0.345.
        AddPoints(*rig.afterBurnerContainer, nozzle.Exit, nozzle.Radius * NozzleOpening);
    }
}

}  // namespace Aerovant::Content

/*
 * Builds the ships of the convoy, complete with route, camera, target arrow, radar pin and the
 * parts that can be shot at. AddConvoy walks the Berths table, and BuildShip turns each row into a
 * Ship on a scene object of its own. The hull comes from the ship model, and each part of that
 * model becomes a separate target with its own health. The ship reaches its parts, route and arrow
 * through the references stored here.
 */
#include "content/match/convoy.h"

#include "combat/cameras/camera_components.h"
#include "combat/convoy/convoy_part_systems_controller.h"
#include "combat/damage/jet_health_system.h"
#include "content/match/markers.h"
#include "content/match/match_tuning.h"
#include "content/models/ships.h"
#include "content/tuning/tuning.h"

namespace Aerovant::Content {
namespace {

using namespace Gameplay;

struct Berth {
    const char* name;
    ShipKind kind;
    Vec3 offset;  // from the middle of the convoy
};

// Each offset shifts a whole route, so the ships sail courses of the same shape side by side: the
// Escort starts at x = -1100 + 380 = -720, the Tanker at -1360.
const Berth Berths[] = {{"Escort", ShipKind::Escort, {380, 0, 0}},
                        {"Freighter", ShipKind::Freighter, {-60, 0, 190}},
                        {"Tanker", ShipKind::Tanker, {-260, 0, -190}}};

Path RouteFrom(Vec3 offset) {
    std::vector<Vec3> points{{-1100, 0, 0}, {-400, 0, 120}, {400, 0, -120}, {1200, 0, 0}};
    for (Vec3& point : points) point += offset;
    return Path(points);
}

ShipPart& AddPart(const ShipModel::Part& model, const char* shipName) {
    Object& object = model.object;
    object.SetActive(false);
    object.Add<TeamComponent>().TeamType = TeamType::Defender;
    object.Add<NameComponent>().playerName = shipName;
    TargeteableComponent& target = AddTarget(object);
    target.HideFromOuterFollow = true;  // the ship has one arrow for all of them
    target.ShowLeadIndicator = false;

    // The collider sits on this child, not on the part itself; the CollisionReference leads from
    // whatever was struck back to the part, which has the health.
    Object& body = object.AddChild("Collider");
    body.Add<Physics::Collider>(Physics::Shape::Box(model.size));
    auto& reference = body.Add<CollisionReference>();
    reference.EntityObject = object;
    object.Add<ConvoyPartSystemsController>().collisionReference = reference;

    auto& reactions = object.Add<JetHealthSystem>();
    reactions.jetOverrideHealthData = Tuning().convoyHealthData.Get();
    reactions.explosionEffectData = &FixedMatchTuning::Get().shipExplosion;

    auto& part = object.Add<ShipPart>();
    part.healthComponent = object.Add<HealthComponent>();
    part.aftermath = model.aftermath;
    return part;
}

void AddOrbitingCamera(Object& ship) {
    Object& pivot = ship.AddChild("DeadCamera");
    pivot.Add<DeadCameraSystem>();
    Object& pose = pivot.AddChild("Pose");
    // Off to one side and above, turned towards a point 70 above the ship's origin. The pose hangs
    // under the pivot, so it swings round when the pivot turns.
    pose.SetLocalPosition({220, 110, -260});
    pose.SetLocalRotation(LookRotation(Vec3(0, 70, 0) - pose.LocalPosition()));
    pivot.Add<DeadCameraComponent>().CameraPosition = pose;
}

Ship& BuildShip(Object& root, const Berth& berth, NetworkingManager& network) {
    const ShipModel model = BuildShipModel(root, berth.kind);
    root.Add<Physics::Collider>(Physics::Shape::Box(model.hull.Size()), model.hull.Center());
    root.Add<TeamComponent>().TeamType = TeamType::Defender;
    AddOrbitingCamera(root);

    auto& route = root.Add<FollowPath>();
    route.shipData = Tuning().convoyData.Get();
    route.path = RouteFrom(berth.offset);
    root.SetPose(route.path.PointAt(0), route.path.RotationAt(0));

    auto& arrow = root.Add<TargeteableComponent>();
    arrow.TargetTransform = root;
    arrow.OuterFollowOnly = true;
    arrow.OuterFollowIsShip = true;

    auto& ship = root.Add<Ship>();
    ship.id = berth.name;
    ship.networkingManager = network;
    ship.data = route.shipData;
    ship.followPath = route;
    ship.targeteableComponent = arrow;
    // Looks up the TeamComponent, which must be on the root by now.
    ship.radarEntity = AddRadarMarker(root, "ship");
    for (const ShipModel::Part& partModel : model.parts) {
        ShipPart& part = AddPart(partModel, berth.name);
        // Taken before the part is appended, so the index equals its place in ship.parts: 0 for
        // the first.
        part.index = static_cast<int>(ship.parts.size());
        ship.parts.emplace_back(part);
    }
    return ship;
}

}  // namespace

std::vector<Ref<Ship>> AddConvoy(Scene& scene, NetworkingManager& network) {
    std::vector<Ref<Ship>> ships;
    for (const Berth& berth : Berths) ships.emplace_back(BuildShip(scene.AddObject(berth.name), berth, network));
    return ships;
}

}  // namespace Aerovant::Content

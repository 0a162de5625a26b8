/*
 * Fills a scene with the world of a match: daylight, the sea, ten islands and the spawn points of
 * both teams. Sea and islands have their looks and their collider on one object, on separate
 * layers, and the spawn points go to a SpawnPointController.
 */
#include "content/match/battlefield.h"

#include "combat/damage/spawn_point_controller.h"
#include "combat/effects/water_system.h"
#include "content/environment/islands.h"
#include "content/environment/seascape.h"
#include "content/match/layers.h"
#include "engine/graphics/mesh.h"
#include "engine/physics/collider.h"

namespace Aerovant::Content {
namespace {

struct Island {
    Vec2 place;  // x and z
    IslandShape shape;
};

// Bots do not look out for land, so what lies near the convoy stays below the height at which they pull up.
const Island Islands[] = {{{-700, 1050}, {380, 112, 1}},   {{500, -1100}, {400, 115, 2}},
                          {{1300, 1250}, {340, 105, 3}},   {{-1700, -1250}, {360, 110, 4}},
                          {{200, 4700}, {1000, 460, 5}},   {{-600, -4800}, {1100, 500, 6}},
                          {{6500, 2600}, {1200, 560, 7}},  {{-6800, -2200}, {1200, 540, 8}},
                          {{7500, -3200}, {1100, 480, 9}}, {{-6200, 3600}, {1000, 470, 10}}};

void BuildSolidIsland(Object& root, const Island& island) {
    root.SetLayer(Layers::Land);
    // The island's place is a flat pair, so its y becomes the world's z and the base stands at
    // height 0.
    root.SetLocalPosition({island.place.x, 0, island.place.y});
    const SharedMesh land = BuildIsland(root, island.shape);
    std::vector<Vec3> corners;
    // Positions are copied one for one and in order, because the mesh's indices are reused for the
    // collider. Dropping or merging a vertex here would attach triangles to the wrong corners.
    for (const Vertex& vertex : land->vertices) corners.push_back(vertex.position);
    root.Add<Physics::Collider>(Physics::Shape::Mesh(corners, land->indices));
}

void BuildSolidSea(Object& root) {
    root.SetLayer(Layers::Sea);
    BuildSea(root);
    root.Add<Physics::Collider>(Physics::Shape::Ground());
    root.Add<Gameplay::WaterSystem>();
}

/// A leader and two wingmen, spaced so that nobody who flies straight on meets anybody.
std::vector<Ref<Object>> AddFormation(Object& parent, Vec3 leader, float heading) {
    const Quat rotation = AngleAxis(heading, Axis::Up);
    std::vector<Ref<Object>> points;
    // The zero offset is the leader, so the leader's point comes first in the list. Turning about
    // the up axis leaves heights alone: a leader at 260 gets wingmen at 285 and 235.
    for (const Vec3& offset : {Vec3(0, 0, 0), Vec3(-110, 25, 130), Vec3(120, -25, 170)}) {
        Object& point = parent.AddChild("SpawnPoint");
        point.SetPose(leader + rotation * offset, rotation);
        points.emplace_back(point);
    }
    return points;
}

}  // namespace

void AddBattlefield(Scene& scene) {
    BuildDaylight(scene.AddObject("Daylight"));
    BuildSolidSea(scene.AddObject("Sea"));
    for (const Island& island : Islands) BuildSolidIsland(scene.AddObject("Island"), island);

    Object& spawns = scene.AddObject("SpawnPoints");
    auto& points = spawns.Add<Gameplay::SpawnPointController>();
    points.DefendersSpawnPoints = AddFormation(spawns, {-2200, 260, 0}, 90);
    // The headings differ by 175 degrees and not 180, so the two teams' courses are not quite
    // opposite.
    points.AttackersSpawnPoints = AddFormation(spawns, {2300, 400, 300}, 265);
}

}  // namespace Aerovant::Content

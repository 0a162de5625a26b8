/*
 * Models the hangar's floor and hall, and sets them before an airfield. One arched cross-section
 * drives the skin, the ribs and the collision walls, so they stay aligned. Light on the floor is
 * baked into its vertex colours, so flat parts are cut into small cells. The drawn meshes are
 * built on the first call and shared by later ones. Helpers that mirror the builder switch that
 * off again before they return.
 */
#include "content/hangar/hangar_building.h"

#include "content/hangar/hangar_props.h"
#include "content/kit/theme.h"
#include "engine/physics/collider.h"

namespace Aerovant::Content {
namespace {

constexpr float HalfWidth = 38;
constexpr float HalfLength = 42;
constexpr float WallHeight = 9;
constexpr float Footing = 1;  // below the floor, so that no sky shows under the walls
constexpr float RoofRise = 22;
// Eight bays fill the length of 84 exactly; another value must divide it too, or the last rib
// overshoots the back wall.
constexpr float BayLength = 10.5f;
constexpr int RoofSegments = 12;
constexpr float DoorHalfWidth = 21;
constexpr float DoorHeight = 15;
constexpr float StandRadius = 10.5f;

constexpr Color Concrete = Color::Hex(0x525F74);
constexpr Color Cladding = Color::Hex(0x2B3D5C);
constexpr Color Girder = Color::Hex(0x18233A);
constexpr Color Lamp = Color::Hex(0xE6F4FF);
constexpr Color Marking = Color::Hex(0xE0B93A);

/// The hall's cross-section, `inset` inside its skin.
Ring Arch(float z, float inset = 0) {
    // Runs from the left foot over the roof to the right foot: without inset, i = 0 gives x = -38
    // at height 9, and i = 6 the ridge at 31. The count of points is the same for any inset, so
    // rings pair up by index.
    Ring ring{{inset - HalfWidth, -Footing, z}};
    for (int i = 0; i <= RoofSegments; ++i) {
        const float angle = Pi * i / RoofSegments;
        ring.emplace_back((inset - HalfWidth) * std::cos(angle), WallHeight + (RoofRise - inset) * std::sin(angle), z);
    }
    ring.emplace_back(HalfWidth - inset, -Footing, z);
    return ring;
}

/// The floodlights make a pool of light on the stand, and leave the corners dim.
void BakeFloodlight(Vertex& vertex) {
    // Light falls from 1.14 in the middle to about 0.46 in the corners. Blue falls less, to about
    // 0.51, so the dim parts turn cold.
    const float reach = Length(vertex.position) / 19;
    const float light = 0.46f + 0.68f * std::exp(-reach * reach);
    vertex.color = vertex.color * Color{light, light, 0.1f + 0.9f * light};
}

void AddFlatRing(MeshBuilder& builder, float inner, float outer, float height, float from = 0, float to = 360) {
    builder.Grid({std::max(1, static_cast<int>(to - from) / 5), 1}, [&](Vec2 uv) {
        return AngleAxis(Lerp(from, to, uv.x), Axis::Up) * Vec3(0, height, Lerp(inner, outer, uv.y));
    });
}

void AddFlatStrip(MeshBuilder& builder, Vec2 min, Vec2 max, float height) {
    // Cells of at most 6 units give the baked light vertices to vary over; rounding up keeps a
    // thin strip at one cell, not none.
    builder.Grid(glm::ceil((max - min) / 6.f), [&](Vec2 uv) {
        const Vec2 point = glm::mix(min, max, uv);
        return Vec3(point.x, height, point.y);
    });
}

SharedMesh FloorMesh() {
    constexpr float slab = 7, joint = 0.05f;
    MeshBuilder floor;
    // Layers of different colour lie at least 0.015 apart in height, so that they do not flicker
    // through one another.
    AddFlatStrip(floor.Paint(Concrete), {-HalfWidth, -HalfLength}, {HalfWidth, HalfLength}, -0.09f);
    floor.Paint(Color::Hex(0x404B5D));
    for (float at = -5 * slab; at <= 5 * slab; at += slab) {
        AddFlatStrip(floor, {at - joint, -HalfLength}, {at + joint, HalfLength}, -0.075f);
        AddFlatStrip(floor, {-HalfWidth, at - joint}, {HalfWidth, at + joint}, -0.075f);
    }
    floor.Paint(Marking).Mirror();
    AddFlatStrip(floor, {26, -HalfLength}, {26.35f, HalfLength}, -0.06f);
    floor.Mirror(false);
    for (float angle = 0; angle < 360; angle += 15)
        AddFlatRing(floor, StandRadius + 1.1f, StandRadius + 1.4f, -0.06f, angle, angle + 10);

    floor.Paint(Color::Hex(0x5A677D));
    for (const float radius : {0.f, 3.5f, 7.f}) AddFlatRing(floor, radius, radius + 3.5f, 0);
    AddFlatRing(floor.Paint(Color::Hex(0x4B566A)), 8.9f, 9, 0.015f);
    AddFlatRing(floor.Paint(Girder), StandRadius, StandRadius + 0.55f, 0);
    // Baked before the ring of light is added, which thus keeps its full colour.
    floor.Edit(BakeFloodlight);

    floor.Paint(Theme::Ice, 0, 1);
    for (float angle = 0; angle < 360; angle += 30)
        AddFlatRing(floor, StandRadius + 0.18f, StandRadius + 0.36f, 0.015f, angle, angle + 26);
    return floor.Build();
}

void AddSkin(MeshBuilder& hall) {
    const Ring door = Arch(-HalfLength), back = Arch(HalfLength);
    hall.Paint(Cladding);
    // Starts at 1 and never joins the last point to the first, so the bottom stays open for the
    // floor mesh.
    for (size_t i = 1; i < door.size(); ++i) hall.Quad(door[i - 1], door[i], back[i], back[i - 1]);
    hall.Polygon(back);

    // Walked backwards, this end faces the other way from the back wall. The four door corners
    // then carry the outline round the opening, so the doorway is part of its edge and not a
    // separate hole.
    Ring front(door.rbegin(), door.rend());
    for (const Vec2& corner : {Vec2(-1, -Footing), {-1, DoorHeight}, {1, DoorHeight}, {1, -Footing}}) {
        front.emplace_back(corner.x * DoorHalfWidth, corner.y, -HalfLength);
    }
    hall.Polygon(front);
}

void AddRib(MeshBuilder& hall, float z) {
    const Ring outer = Arch(z), inner = Arch(z, 1.3f);
    const Vec3 half(0, 0, 0.45f);
    std::vector<Ring> sections;
    for (size_t i = 0; i < outer.size(); ++i)
        sections.push_back({outer[i] - half, inner[i] - half, inner[i] + half, outer[i] + half});
    hall.Paint(Girder).Loft(sections);
}

/// The wall between two ribs, on both sides of the hall.
void AddBay(MeshBuilder& hall, float z) {
    constexpr float x = HalfWidth - 0.2f;
    hall.Mirror();
    hall.Paint(Color::Hex(0x3C5378)).Box({x, 1.6f, z}, {0.4f, 3.2f, BayLength});
    hall.Paint(Marking).Box({x, 3.35f, z}, {0.5f, 0.3f, BayLength});
    hall.Paint(Color::Hex(0x8FB8DE), 0, 0.85f);
    for (const float pane : {-2.9f, 0.f, 2.9f}) hall.Box({x, 7.2f, z + pane}, {0.3f, 2, 2.6f});
    // Sits on the rib at the bay's far end, whose inner face is at 36.7, and stands out from it by
    // 0.125.
    hall.Paint(Theme::Ice, 0, 1).Box({HalfWidth - 1.35f, 4.5f, z + BayLength / 2}, {0.15f, 6, 0.22f});
    hall.Paint(Lamp, 0, 1).Box({24, 22.5f, z}, {0.9f, 0.3f, 7});
    hall.Mirror(false);
}

void AddDoorway(MeshBuilder& hall) {
    constexpr float z = 0.5f - HalfLength;
    hall.Paint(Girder).Box({0, DoorHeight + 0.7f, z}, {2 * HalfWidth - 6, 1.4f, 1.4f});
    hall.Mirror();
    for (int leaf = 0; leaf < 3; ++leaf) {
        // Leaves are 4.8 wide at steps of 4.2, so they overlap by 0.6, and each lies 0.4, its own
        // thickness, nearer the outside than the last. The first begins at the door's edge: 23.4 -
        // 2.4 = 21.
        const Vec3 middle(DoorHalfWidth + 2.4f + 4.2f * leaf, DoorHeight / 2, z + 0.9f - 0.4f * leaf);
        hall.Paint(Lerp(Color::Hex(0x4A638C), Cladding, 0.3f * leaf)).Box(middle, {4.8f, DoorHeight, 0.4f});
        hall.Paint(Girder);
        for (const float height : {-4.5f, 0.f, 4.5f}) hall.Box(middle + Axis::Up * height, {4.8f, 0.2f, 0.5f});
    }
    for (int stripe = 0; stripe < 10; ++stripe) {
        hall.Paint(stripe % 2 ? Girder : Marking)
            .Box({DoorHalfWidth + 0.3f, 0.75f + 1.5f * stripe, z + 1.2f}, {0.7f, 1.5f, 0.3f});
    }
    hall.Mirror(false);
}

/// A gallery with lit offices, under the squadron's dart.
void AddBackWall(MeshBuilder& hall) {
    constexpr float z = HalfLength - 0.2f;
    hall.Paint(Color::Hex(0x3C5378)).Box({0, 1.6f, z}, {2 * HalfWidth, 3.2f, 0.4f});
    hall.Paint(Girder).Box({0, 5, z - 1.5f}, {2 * HalfWidth, 0.5f, 3});
    hall.Paint(Marking).Box({0, 6.6f, z - 2.9f}, {2 * HalfWidth, 0.14f, 0.14f}).Mirror();
    for (float x = 3; x < HalfWidth; x += 6) {
        hall.Paint(Girder).Box({x, 3.3f, z - 2.9f}, {0.25f, 6.6f, 0.25f});
        // Leaves out the window at x = 2, which would run into the dart.
        if (x > 8) hall.Paint(Color::Hex(0xFFD9A0), 0, 0.85f).Box({x - 1, 8, z}, {4.4f, 1.8f, 0.3f});
    }
    // Half a dart; the mirror supplies the other half.
    hall.Paint(Theme::Ice, 0, 1).Prism({{0, 15, z}, {4, 7.5f, z}, {0, 9.6f, z}}, {0, 0, -0.2f}).Mirror(false);
}

SharedMesh HallMesh() {
    MeshBuilder hall;
    AddSkin(hall);
    for (float z = -HalfLength; z < HalfLength; z += BayLength) {
        AddRib(hall, z + BayLength);
        AddBay(hall, z + BayLength / 2);
    }
    AddDoorway(hall);
    AddBackWall(hall);
    return AddGroundEquipment(hall).Build();
}

// Collision takes the bare skin; ribs, door leaves and props are left out.
Physics::Shape WallShape() {
    MeshBuilder walls;
    AddSkin(walls);
    const SharedMesh mesh = walls.Build();
    std::vector<Vec3> points;
    for (const Vertex& vertex : mesh->vertices) points.push_back(vertex.position);
    return Physics::Shape::Mesh(points, mesh->indices);
}

}  // namespace

void BuildHangarBuilding(Object& root) {
    static const SharedMesh floor = FloorMesh(), hall = HallMesh(), airfield = AirfieldMesh(-HalfLength);

    root.SetName("Building");
    root.Add<Physics::Collider>(WallShape());
    root.AddChild("Floor").Add<MeshRenderer>(floor).castsShadow = false;
    for (const auto& [name, mesh] : {std::pair("Hall", hall), {"Airfield", airfield}}) {
        auto& renderer = root.AddChild(name).Add<MeshRenderer>(mesh);
        renderer.castsShadow = renderer.receivesShadow = false;
    }
}

}  // namespace Aerovant::Content

/*
 * Stands crates, drums, tools and vehicles round the hall, and models the view outside the door.
 * Each prop is built about its own origin, with the floor at height 0, and a table of spots moves
 * the builder there first. The builder is shared, so a prop that smooths it goes back to flat
 * afterwards, and the placement is reset before the caller goes on.
 */
#include "content/hangar/hangar_props.h"

namespace Aerovant::Content {
namespace {

constexpr Color Iron = Color::Hex(0x1A2130);

void AddCrates(MeshBuilder& hall) {
    for (const Vec3& at : {Vec3(-1.3f, 0.8f, 0), {1.3f, 0.8f, 0.3f}, {-0.2f, 2.4f, 0.1f}}) {
        hall.Paint(Color::Hex(0x4C5F4E)).Box(at, {2.4f, 1.6f, 2});
        hall.Paint(Iron);
        // Straps are a little larger than the crate, 1.64 against 1.6 in height, so their faces
        // show outside it.
        for (const float strap : {-0.75f, 0.75f}) hall.Box(at + Axis::Right * strap, {0.14f, 1.64f, 2.06f});
    }
}

void AddDrums(MeshBuilder& hall) {
    hall.Smooth();
    for (const Vec3& at : {Vec3(-1.1f, 0, 0), {0, 0, 0.3f}, {1.1f, 0, 0}, {0.4f, 0, -0.8f}}) {
        hall.Paint(Color::Hex(at.z > 0 ? 0xB5652C : 0x2F5E96)).Cylinder(at, at + Axis::Up * 1.5f, 0.5f, 0.5f);
        hall.Paint(Iron).Cylinder(at + Axis::Up * 0.7f, at + Axis::Up * 0.8f, 0.53f, 0.53f);
    }
    hall.Flat();
}

void AddToolChest(MeshBuilder& hall) {
    hall.Paint(Color::Hex(0xA8323E)).Box({0, 1.05f, 0}, {2.8f, 1.7f, 1.2f});
    hall.Paint(Iron).Box({0, 1.95f, 0}, {2.9f, 0.1f, 1.3f}).Box({0, 0.1f, 0}, {2.5f, 0.3f, 1});
    hall.Paint(Color::Hex(0xB8BEC6));
    for (const float drawer : {0.6f, 1.05f, 1.5f}) hall.Box({0, drawer, 0}, {2.2f, 0.07f, 1.28f});
}

void AddTug(MeshBuilder& hall) {
    hall.Paint(Color::Hex(0xC79E2A))
        .Box({0, 1, 0}, {5.2f, 1.1f, 2.4f}, {0.92f, 0.95f})
        .Box({0.9f, 2.75f, 0}, {1.9f, 0.15f, 2});
    hall.Paint(Color::Hex(0x24405C), 0.8f).Box({0.9f, 2.1f, 0}, {2.1f, 1.15f, 2.1f}, {0.82f, 0.9f}).Paint(Iron);
    for (const float axle : {-1.6f, 1.6f}) hall.Cylinder({axle, 0.5f, -1.3f}, {axle, 0.5f, 1.3f}, 0.6f, 0.6f, 12);
}

void AddMissileRack(MeshBuilder& hall) {
    hall.Paint(Color::Hex(0x3C5378));
    for (const float post : {-1.2f, 1.2f}) hall.Box({post, 1.2f, 0}, {0.2f, 2.6f, 1.2f}, {1, 0.3f});
    hall.Smooth();
    for (const float height : {0.7f, 1.4f, 2.1f}) {
        hall.Paint(Color::Hex(0xC5CDD8)).Cylinder({-2.2f, height, 0.5f}, {1.8f, height, 0.5f}, 0.18f, 0.18f, 8);
        hall.Paint(Color::Hex(0xB5652C)).Cylinder({1.8f, height, 0.5f}, {2.5f, height, 0.5f}, 0.18f, 0.02f, 8);
    }
    hall.Flat();
}

}  // namespace

MeshBuilder& AddGroundEquipment(MeshBuilder& hall) {
    struct Spot {
        void (*add)(MeshBuilder&);
        Vec2 position;
        float yaw;
    };
    const Spot spots[] = {
        {AddCrates, {-27, -34}, 15},    {AddDrums, {-22, -37}, 0},     {AddTug, {24, -27}, -35},
        {AddDrums, {29, -35}, 40},      {AddToolChest, {32, -22}, 80}, {AddMissileRack, {-31, -20}, 70},
        {AddToolChest, {-33, -8}, 90},  {AddCrates, {33, -6}, 85},     {AddDrums, {-33, 6}, 100},
        {AddMissileRack, {33, 9}, -90}, {AddCrates, {-32, 21}, 100},   {AddToolChest, {32, 24}, -80},
        {AddTug, {-14, 34}, 170},       {AddCrates, {20, 36}, 0},      {AddDrums, {7, 37}, 0},
    };
    // Each call to `At` replaces the last placement, so spots do not add up. The nearest ones, at
    // (33, -6) and (-33, 6), are 33.5 from the middle.
    for (const auto& [add, position, yaw] : spots) add(hall.At({position.x, 0, position.y}, {0, yaw, 0}));
    return hall.At();
}

SharedMesh AirfieldMesh(float doorZ) {
    MeshBuilder field;
    // Distances run outward from the door, towards -z: with the door at -42, the stripe from 34 to
    // 37 covers z = -76 to -79.
    const auto addBand = [&](Color color, float from, float to, float halfWidth, float height) {
        field.Paint(color, 0, 1)
            .Quad({-halfWidth, height, -to}, {-halfWidth, height, -from}, {halfWidth, height, -from},
                  {halfWidth, height, -to});
    };
    field.At({0, 0, doorZ});
    addBand(Color::Hex(0x77809A), 0, 70, 400, -0.09f);
    // Raised 0.07 above the band beneath, which would otherwise flicker through it.
    addBand(Color::Hex(0xC9CEDC), 34, 37, 400, -0.02f);
    addBand(Color::Hex(0x4F6A62), 70, 130, 600, -0.09f);
    addBand(Color::Hex(0x7C9CC4), 130, 1100, 2500, -0.09f);

    field.Paint(Color::Hex(0xFFE2A8), 0, 1);
    for (float x = -96; x <= 96; x += 12) field.Box({x, 0.3f, -70}, Vec3(0.45f));

    field.At({48, 0, doorZ - 125}, {}, Vec3(0.7f));
    field.Paint(Color::Hex(0x55648A), 0, 0.7f).Box({0, 8, 0}, {4, 16, 4}, Vec2(0.75f));
    field.Box({0, 19, 0}, {7.6f, 0.6f, 7.6f}).Box({0, 22, 0}, {0.2f, 6, 0.2f}).Box({10, 2, 0}, {18, 4, 7});
    field.Paint(Color::Hex(0xFFE2A8), 0, 1).Box({0, 17.4f, 0}, {5, 2.8f, 5}, Vec2(1.35f));

    field.At({0, 0, doorZ}, {}, {1, 0.7f, 1});
    for (int hill = -9; hill <= 9; ++hill) {
        // The two waves add up to at most 44, so the height stays above 0. `& 1` gives 1 for odd
        // negative numbers too, where `% 2` gives -1.
        const float height = 45 + 30 * std::sin(2.3f * hill) + 14 * std::cos(0.9f * hill), isFar = hill & 1;
        // Feet are 135 apart with a radius of 170, so neighbours merge into a ridge; odd ones
        // stand 150 further back.
        const Vec3 foot(135.f * hill, 0, -850 - 150 * isFar);
        field.Paint(Lerp(Color::Hex(0x6D7CA8), Color::Hex(0x9A9CC0), isFar), 0, 0.75f);
        field.Cylinder(foot, foot + Axis::Up * height, 170, 4, 7);
    }
    return field.Build();
}

}  // namespace Aerovant::Content

/*
 * Builds the meshes of the parts that stand on the ships' decks. Each function stacks painted
 * blocks upwards from y = 0, so a part can be set down on a deck by its origin. The builder keeps
 * its paint, placement, smoothing and mirroring until they are changed, which makes the order of
 * calls matter: mirrored pieces come last, or whatever followed them would be doubled too.
 */
#include "content/models/ship_parts.h"

#include "engine/graphics/mesh_builder.h"

namespace Aerovant::Content::ShipParts {
namespace {

constexpr Color White = Color::Hex(0xF1F0EA);
constexpr Color Glass = Color::Hex(0x17324D);
constexpr Color Soot = Color::Hex(0x25282D);
constexpr Color Steel = Color::Hex(0x6C7883);
constexpr Color NavyGrey = Color::Hex(0xA9B4BE);
constexpr Color Orange = Color::Hex(0xF07A28);

/// A box that stands on `foot`.
MeshBuilder& Block(MeshBuilder& builder, Color color, Vec3 foot, Vec3 size, Vec2 topScale = Vec2(1)) {
    // The box is placed by its centre, half its height above the foot: a foot at 5 and a height of
    // 12 give a centre at 11 and a top at 17.
    return builder.Paint(color).Box(foot + Axis::Up * size.y / 2.f, size, topScale);
}

void AddMast(MeshBuilder& builder, Vec3 foot, float height) {
    builder.Paint(Steel).Cylinder(foot, foot + Axis::Up * height, 0.8f, 0.3f, 5);
    // For a height of 8, the yard is 6.4 wide and crosses the mast at 5.2.
    builder.Box(foot + Axis::Up * height * 0.65f, {height * 0.8f, 0.5f, 0.6f});
}

}  // namespace

SharedMesh Containers(int palette) {
    constexpr uint32_t colors[] = {0xD9482F, 0x2C74C4, 0xF0B429, 0xE8E6DF, 0x2E9E73, 0xE3772B, 0x234A80};
    MeshBuilder builder;
    for (int stack = 0; stack < 10; ++stack) {
        // Two rows of five stacks. The remainder of 5, halved, is 0 to 2, so a stack has 2 to 4
        // tiers: stack 3 with palette 0 gives 12 % 5 / 2 = 1, hence 3 tiers.
        const int column = stack % 5, tiers = 2 + (stack * stack + palette * 2 + column) % 5 / 2;
        for (int tier = 0; tier < tiers; ++tier) {
            // Each tier moves 2 to 4 places through the seven colours, so no colour repeats within
            // a stack: stack 3 with palette 0 takes 2, 4 and 6.
            const Color color =
                Color::Hex(colors[(stack * 3 + tier * (2 + stack % 3) + palette * 2) % std::size(colors)]);
            // The pitch of 6.4 by 4.6 leaves narrow gaps between boxes of 6 by 4.5.
            Block(builder, color, {(column - 2) * 6.4f, tier * 4.6f, stack < 5 ? -9 : 9}, {6, 4.5f, 17});
        }
    }
    return builder.Build();
}

SharedMesh GasTank() {
    MeshBuilder builder;
    builder.Smooth().Paint(Steel).Cylinder({}, {0, 5, 0}, 17, 17, 16);
    // The profile runs along z, and the turn of -90 about x stands it upright. Its points lie
    // close to a circle of radius 16, so the dome tops out at 5 + 16 = 21.
    builder.Paint(Orange)
        .At({0, 5, 0}, {-90, 0, 0})
        .Lathe({{0, 16}, {5, 15.2f}, {9.5f, 12.8f}, {13, 9}, {15.3f, 4.5f}, {16, 0}}, 16);
    // Clears the turn and the smoothing, or the blocks below would be tipped over as well.
    builder.At().Flat();
    Block(builder, White, {0, 20, 0}, {5, 2.4f, 5});
    Block(builder, White, {0, 20.6f, 0}, {1.8f, 0.8f, 38});
    return builder.Build();
}

SharedMesh Deckhouse(Color funnel) {
    MeshBuilder builder;
    Block(builder, White, {0, 0, 0}, {30, 5, 30});
    Block(builder, White, {0, 5, 7}, {24, 12, 14});
    // Deeper than the wall by 0.4, so the glass stands 0.2 proud at front and back and is not
    // buried in it.
    for (const float height : {7.f, 10.5f, 14.f}) Block(builder, Glass, {0, height, 7}, {20, 1.1f, 14.4f});
    Block(builder, White, {0, 17, 8}, {38, 1.2f, 9});
    Block(builder, Glass, {0, 18.2f, 8}, {22, 2.2f, 10}, Vec2(1.06f));
    Block(builder, White, {0, 20.4f, 8}, {25, 0.9f, 12});
    AddMast(builder, {0, 21, 7}, 8);
    Block(builder, funnel, {0, 5, -8}, {10, 15, 10}, {0.8f, 0.8f});
    // The funnel narrows from 10 to 8 at its top, just the width of this cap.
    Block(builder, Soot, {0, 20, -8}, {8, 2.4f, 8}, {0.9f, 0.9f});
    // Centred at 6.8 with a half height of 1.8, the boats rest on the deck at 5.
    builder.Mirror().Paint(Orange).Ellipsoid({13, 6.8f, -7}, {1.8f, 1.8f, 5}, 6);
    return builder.Build();
}

SharedMesh GunTurret() {
    MeshBuilder builder;
    builder.Paint(Steel).Cylinder({0, 0, -5}, {0, 3, -5}, 10, 9, 10);
    Block(builder, NavyGrey, {0, 3, -5}, {17, 9, 19}, {0.65f, 0.6f});
    // One barrel is described and Mirror supplies the other at x = -2.6. It climbs 5.5 over a
    // length of 20.
    builder.Mirror().Paint(Soot).Cylinder({2.6f, 7.5f, 0}, {2.6f, 13, 20}, 1.2f, 0.8f, 6);
    return builder.Build();
}

SharedMesh MissileBattery() {
    MeshBuilder builder;
    Block(builder, NavyGrey, {}, {28, 6, 28}, {0.88f, 0.9f});
    Block(builder, Steel, {0, 6, 0}, {7, 5, 8});
    // The tilt raises the front end. Mirror and placement also hold for the loop below, whose
    // cones start at 8.5, the front face of a box 17 deep; two on each side make four.
    builder.Mirror().At({7, 12, 0}, {-24, 0, 0}).Paint(NavyGrey).Box({}, {8, 6, 17});
    for (const float x : {-2.f, 2.f})
        builder.Paint(Color::Hex(0xD9482F)).Cylinder({x, 0, 8.5f}, {x, 0, 11.5f}, 1.6f, 0, 6);
    return builder.Build();
}

SharedMesh CommandTower() {
    MeshBuilder builder;
    Block(builder, NavyGrey, {}, {32, 11, 36}, {0.8f, 0.85f});
    Block(builder, Glass, {0, 11, 5}, {22, 2.2f, 18}, Vec2(1.05f));
    Block(builder, NavyGrey, {0, 13.2f, 4}, {24, 2, 22}, Vec2(0.9f));
    Block(builder, NavyGrey, {0, 11, -4}, {14, 13, 16}, {0.45f, 0.45f});
    AddMast(builder, {0, 24, -4}, 8);
    // The domes reach down to 14.8, slightly into the roof, whose top is at 15.2, so no gap shows
    // beneath them.
    builder.Mirror().Smooth().Paint(White).Ellipsoid({7, 17.4f, 9}, Vec3(2.6f), 8);
    return builder.Build();
}

SharedMesh Funnels() {
    MeshBuilder builder;
    Block(builder, NavyGrey, {}, {28, 7, 34}, {0.85f, 0.92f});
    for (const float z : {-8.f, 8.f}) {
        Block(builder, NavyGrey, {0, 7, z}, {13, 10, 12}, {0.7f, 0.7f});
        Block(builder, Soot, {0, 17, z}, {8, 2, 7.5f}, {0.9f, 0.9f});
    }
    builder.Mirror().Paint(Orange).Ellipsoid({10, 8.4f, 0}, {1.6f, 1.5f, 5}, 6);
    return builder.Build();
}

}  // namespace Aerovant::Content::ShipParts

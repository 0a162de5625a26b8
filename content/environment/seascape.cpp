/*
 * Builds the open sea and the daylight above it. The fog and the sky's horizon share one haze
 * colour, and the sea's rim fades out, so that no hard edge shows where they meet. The sea mesh is
 * built once and shared, while each sea gets a material of its own.
 */
#include "content/environment/seascape.h"

#include "content/environment/clouds.h"
#include "engine/graphics/graphics.h"

namespace Aerovant::Content {
namespace {

constexpr Color Haze = Color::Hex(0xC3DDEE);
constexpr float SeaRadius = 27000;

/// A disc whose rings widen with the distance, and whose rim melts into the haze.
SharedMesh SeaMesh() {
    constexpr int Rings = 22;
    constexpr float InnermostRadius = 25;
    const auto point = [](Vec2 uv) {
        // Equal steps of v multiply the radius, by about 1.37 a ring, so triangles are small near
        // the middle. Zero is a special case because the power would give 25 there and leave a
        // hole.
        const float radius = uv.y == 0 ? 0 : InnermostRadius * std::pow(SeaRadius / InnermostRadius, uv.y);
        return AngleAxis(uv.x == 1 ? 0 : uv.x * 360, Axis::Up) * Axis::Forward * radius;
    };
    // Opaque up to v = 0.85, about 9,500 units out, then fading to clear at the rim.
    const auto melt = [](Vertex& vertex) { vertex.color.a = InverseLerp(1, 0.85f, vertex.uv.y); };
    return MeshBuilder().Smooth().Grid({32, Rings}, point).Edit(melt).Build();
}

}  // namespace

SharedMaterial DaySky() {
    const SharedMaterial sky = NewMaterial("sky");
    sky->SetColor("_Zenith", Color::Hex(0x2167C4));
    sky->SetColor("_Horizon", Haze);
    sky->SetTexture("_Clouds", {"shaders/high_clouds.frag", 512, 512});
    return sky;
}

void BuildDaylight(Object& root) {
    Atmosphere& atmosphere = root.Add<Atmosphere>();
    atmosphere.ambientAbove = Color::Hex(0x8797B0);
    atmosphere.ambientBelow = Color::Hex(0x4A6079);
    atmosphere.fogColor = Haze;
    atmosphere.fogDensity = 1.f / 11000;
    atmosphere.sky = DaySky();

    Object& sun = root.AddChild("Sun");
    sun.SetLocalRotation(FromEuler({27, 235, 0}));
    sun.Add<Sun>().intensity = 0.8f;

    root.AddChild("Clouds").Add<Clouds>();
}

void BuildSea(Object& root) {
    static const SharedMesh mesh = SeaMesh();
    const SharedMaterial water = NewMaterial("sea");
    water->SetColor("_Deep", Color::Hex(0x06426F));
    water->SetColor("_Reflected", Color::Hex(0x4FA6D8));
    water->SetTexture("_Waves", {"shaders/sea_waves.frag", 512, 512});
    root.Add<MeshRenderer>(mesh, water).castsShadow = false;
}

}  // namespace Aerovant::Content

/*
 * Builds the visual effects that the rig attaches to an aircraft: engine flames, wing trails,
 * muzzle flashes and braking vapour. Each builder turns the object it is given into the effect.
 * Meshes are made on first use and shared by later effects, while each flame or flash gets a
 * material of its own.
 */
#include "content/aircraft/aircraft_effects.h"

#include "combat/aircraft/model_effects.h"
#include "engine/graphics/graphics.h"

namespace Aerovant::Content {
namespace {

// Turns an emitter to face the tail, since an aircraft points along +z.
const Quat Backward = AngleAxis(180, Axis::Up);

/// A tongue of flame along -z, whose colour runs from `hot` at the nozzle to nothing at its tip.
SharedMesh Plume(float radius, float length, Color hot, Color cool) {
    std::vector<Vec2> outline;
    // Steps are fractions of the length and the radius, so the flame is widest a quarter of the
    // way along. With a length of 9 and a radius of 1, the second point becomes (-2.25, 0.95).
    for (const Vec2& step : {Vec2(0, 0.7f), {0.25f, 0.95f}, {0.5f, 0.8f}, {0.75f, 0.5f}, {1, 0.05f}}) {
        outline.push_back(step * Vec2(-length, radius));
    }
    // In the colour edit the factor 1.6 brings the blend to `cool` at 0.625 of the length, where
    // the opacity is still 0.375; the rest of the flame goes on fading to nothing.
    return MeshBuilder()
        .Lathe(outline, 10, MeshBuilder::Ends::Open)
        .Edit([&](Vertex& v) { v.color = Lerp(hot, cool, 1.6f * v.uv.y).WithAlpha(1 - v.uv.y); })
        .Build();
}

MeshRenderer& AddFlame(Object& root, SharedMesh mesh, Blend blend) {
    const SharedMaterial material = NewMaterial("unlit", blend);
    material->SetTexture("_MainTex", {"textures/flame_sheet.svg", 128, 256});
    material->SetColor("_TintColor", Color{}.WithAlpha(0.2f));
    Object& flame = root.AddChild("Flame");
    flame.Add<Gameplay::AnimatedTextureUVs>(2, 2, 24);
    auto& renderer = flame.Add<MeshRenderer>(std::move(mesh), material);
    renderer.castsShadow = false;
    return renderer;
}

SharedMesh MuzzleMesh() {
    static const SharedMesh mesh = [] {
        MeshBuilder builder;
        builder.Paint(Color::Hex(0xFFD98A)).Lathe({{0, 0}, {0.5f, 0.3f}, {3.2f, 0}}, 5);
        // Five blades, 72 degrees apart, match the five sides of the lathed core.
        for (const float roll : {0, 72, 144, 216, 288}) {
            builder.At({}, {0, 0, roll}).Polygon({{0.14f, 0, 0.3f}, {0, 0.95f, 0.9f}, {-0.14f, 0, 0.3f}});
        }
        return builder.Build();
    }();
    return mesh;
}

}  // namespace

void BuildAfterburner(Object& root) {
    root.SetName("Afterburner");
    auto& afterburner = root.Add<Gameplay::AfterburnerParticles>();

    // Added light alone would turn white against the bright sky, so the outer flame covers it instead.
    static const SharedMesh sheath = Plume(1, 9, Color::Hex(0xFFA030), Color::Hex(0xFF5A1E));
    // Narrower and shorter than the sheath, so the added light falls within the flame that covers
    // the sky.
    static const SharedMesh core = Plume(0.62f, 6, Color::Hex(0xFFE8B0), Color::Hex(0x8090FF));
    afterburner.renderers = {AddFlame(root, sheath, Blend::Alpha), AddFlame(root, core, Blend::Additive)};

    Object& cloud = root.AddChild("Cloud");
    cloud.SetLocalRotation(Backward);
    // Particles live for 0.13 s at a speed of 10, so the cloud reaches about 1.3 units from the
    // nozzle, before any scaling of the object.
    afterburner.afterburnerCloud = cloud.Add<ParticleSystem>(ParticleSettings{
        .rate = 45,
        .followsObject = true,
        .lifetime = 0.13f,
        .startSpeed = 10,
        .startSize = 2.6f,
        .endSize = 1.2f,
        .colorOverLife = {Color::Hex(0xFFC070, 0.5f), Color::Hex(0xFF6A20, 0.22f), Color::Hex(0xFF4A14, 0)},
        .glow = 0.6f});
}

void BuildWingTrail(Object& root) {
    root.SetName("WingTrail");
    root.Add<TrailRenderer>(
        0.7f,
        RibbonStyle{.startWidth = 0.16f, .endWidth = 0.5f, .color = {Color{}.WithAlpha(0.45f), Color{}.WithAlpha(0)}});
}

void BuildMuzzleFlash(Object& root) {
    root.SetName("MuzzleFlash");
    root.Add<MeshRenderer>(MuzzleMesh(), NewMaterial("unlit", Blend::Additive)).castsShadow = false;
    root.Add<Gameplay::MuzzleFlashVisual>();
    // Starts hidden, so a new flash does not show until something activates it.
    root.SetActive(false);
}

void BuildBrakeVapour(Object& root) {
    root.SetName("BrakeVapour");
    root.SetLocalRotation(Backward);
    // At a speed of 32 for 0.25 s, the vapour streams about 8 units back while the puffs grow and
    // fade.
    root.Add<ParticleSystem>(ParticleSettings{.rate = 60,
                                              .spread = 7,
                                              .area = {0.9f, 0.1f, 0.3f},
                                              .followsObject = true,
                                              .lifetime = 0.25f,
                                              .startSpeed = 32,
                                              .shape = BillboardShape::Puff,
                                              .startSize = 1,
                                              .endSize = 2.8f,
                                              .startColor = Color{}.WithAlpha(0.3f)});
}

}  // namespace Aerovant::Content

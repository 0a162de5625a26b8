/*
 * Builds the particle effects for explosions, wrecks, hits, splashes, flares, speed lines, damage
 * and fires. The functions put particle systems on the object they are given or on children of it,
 * mostly through `AddParticles`, and differ in the settings they pass. Where a caller has to start
 * or show an effect later, its system is returned. Two components act after building: one enlarges
 * small explosions, the other puts fires out at sea level.
 */
#include "content/effects/effects.h"

#include "content/sounds/sounds.h"
#include "engine/graphics/graphics.h"

namespace Aerovant::Content {
namespace {

using enum BillboardShape;

constexpr Color WhiteHot = Color::Hex(0xFFF8DC);
constexpr Color Yellow = Color::Hex(0xFFD04A);
constexpr Color Orange = Color::Hex(0xFF7F22);
constexpr Color Ember = Color::Hex(0xB8330F);
constexpr Color BlackSmoke = Color::Hex(0x2A2726);
constexpr Color GreySmoke = Color::Hex(0x6E6C6D);

constexpr float LeastExplosionScale = 6;
// The systems emit along their object's forward axis, so a pitch of -90 degrees sends particles
// up.
const Vec3 Upward{-90, 0, 0};
const Vec3 Backward{0, 180, 0};

Gradient FlameColors() {
    return {WhiteHot, Yellow, Orange, Ember.WithAlpha(0.7f), BlackSmoke.WithAlpha(0)};
}

Gradient SparkColors() {
    return {WhiteHot, Yellow, Orange, Orange.WithAlpha(0)};
}

// `density` is the opacity at birth: 0.7 falls to 0.455 and then to 0.
Gradient SmokeColors(float density) {
    return {BlackSmoke.WithAlpha(density), Lerp(BlackSmoke, GreySmoke, 0.5f).WithAlpha(density * 0.65f),
            GreySmoke.WithAlpha(0)};
}

// A child object of its own gives each system its own direction and place, and lets it be switched
// off alone.
ParticleSystem& AddParticles(Object& parent, std::string name, ParticleSettings settings, Vec3 eulerDegrees = {}) {
    Object& object = parent.AddChild(std::move(name));
    object.SetLocalRotation(FromEuler(eulerDegrees));
    return object.Add<ParticleSystem>(std::move(settings));
}

/// All at once and every way, when it is played.
ParticleSystem& AddBurst(Object& parent, std::string name, ParticleSettings settings) {
    // These replace whatever the caller has set. The system waits to be played, and a duration of
    // 0 leaves just the `burst`.
    settings.playsWhenEnabled = false;
    settings.duration = 0;
    settings.spread = 180;
    return AddParticles(parent, std::move(name), std::move(settings));
}

/// Keeps an explosion large enough to be seen, whatever scale its object is given.
class LeastScale : public Component {
public:
    // The scale is read at the start, since the object may be given its scale after the effect is
    // built. Under a parent of scale 2 the factor is 3, which makes 6 in all; under 10 it is 1 and
    // nothing changes. It reads x alone, so it counts on an even scale.
    void Start() override {
        Owner().SetLocalScale(Vec3(std::max(1.f, LeastExplosionScale / Owner().WorldTransform().scale.x)));
    }
};

/// Puts a fire out when it sinks below the sea, and leaves its smoke to drift off.
class Quenchable : public Component {
public:
    explicit Quenchable(ParticleSystem& smoke) : _smoke(smoke) {}

    void Update() override {
        if (Owner().Position().y > 0) return;
        // Stopping ends the supply of new puffs, while those in the air live on.
        _smoke->Stop();
        // Once detached, the smoke no longer goes with the fire, so it has to remove its own
        // object.
        _smoke->destroysObjectWhenDone = true;
        _smoke->Owner().SetParentKeepingPose(nullptr);
        // The smoke has left the fire's children by now, so this reaches the flames that remain.
        Owner().ForEachInChildren<ParticleSystem>([](ParticleSystem& flames) { flames.Stop(); });
        // Without this the steps above would be repeated at each update.
        SetEnabled(false);
    }

private:
    Ref<ParticleSystem> _smoke;
};

SharedMesh DebrisMesh(int index) {
    constexpr Color skin = Color::Hex(0x4B5058);
    MeshBuilder builder;
    // The first piece is a length of body; the others are flat shards of size 4.5, 3.5 and 2.5 for
    // the indices 1 to 3.
    if (index == 0) return builder.Paint(skin).Lathe({{-4, 0.9f}, {-1, 1.2f}, {2, 1}, {4.5f, 0}}, 6).Build();
    const float size = 5.5f - static_cast<float>(index);
    const Ring shard = {
        {0, 0, size * 0.6f}, {size, 0, -size * 0.3f}, {size * 0.5f, 0, -size * 0.2f}, {0, 0, -size * 0.5f}};
    return builder.Paint(index % 2 ? skin : BlackSmoke).Prism(shard, {0, 0.25f, 0}).Build();
}

}  // namespace

// The particles wait: the caller has to play the returned systems. Flash, shock and smoke are
// children of the fireball and are reached through it. A smoky explosion trades flame for smoke,
// with 9 and 10 particles instead of 14 and 7.
ExplosionEffect BuildExplosionEffect(Object& root, ExplosionKind kind) {
    const bool isSmoky = kind == ExplosionKind::Smoky;
    Object& blast = root.AddChild("Blast");
    blast.Add<LeastScale>();

    auto& fireball = AddBurst(blast, "Fireball",
                              {.burst = isSmoky ? 9 : 14,
                               .area = Vec3(0.5f),
                               .lifetime = 1.1f,
                               .startSpeed = 8,
                               .drag = 5,
                               .acceleration = {0, 0.8f, 0},
                               .variation = 0.5f,
                               .shape = Fire,
                               .startSize = 2,
                               .endSize = 4.4f,
                               .colorOverLife = FlameColors(),
                               .glow = 0.25f});
    AddBurst(fireball.Owner(), "Flash",
             {.burst = 1,
              .lifetime = 0.22f,
              .variation = 0,
              .shape = Star,
              .startSize = 8,
              .endSize = 14,
              .startColor = WhiteHot,
              .glow = 0.9f});
    AddBurst(fireball.Owner(), "Shock",
             {.burst = 1,
              .lifetime = 0.35f,
              .variation = 0,
              .shape = Halo,
              .startSize = 2,
              .endSize = 11,
              .startColor = WhiteHot.WithAlpha(0.4f),
              .glow = 0.6f});
    // The smoke starts clear and far outlives the 1.1-second fireball, so it shows as the flames
    // fade.
    AddBurst(fireball.Owner(), "Smoke",
             {.burst = isSmoky ? 10 : 7,
              .area = Vec3(0.7f),
              .lifetime = 3.8f,
              .startSpeed = 5,
              .drag = 2.6f,
              .acceleration = {0, 0.3f, 0},
              .variation = 0.4f,
              .shape = Puff,
              .startSize = 2.4f,
              .endSize = 5.5f,
              .colorOverLife = {Ember.WithAlpha(0), BlackSmoke.WithAlpha(0.85f), BlackSmoke.WithAlpha(0.6f),
                                GreySmoke.WithAlpha(0.4f), GreySmoke.WithAlpha(0.18f), GreySmoke.WithAlpha(0)}});

    auto& sparkTrails = AddBurst(blast, "SparkTrails",
                                 {.burst = 12,
                                  .lifetime = 1.3f,
                                  .startSpeed = 17,
                                  .drag = 1.8f,
                                  .acceleration = {0, -3, 0},
                                  .variation = 0.5f,
                                  .startSize = 0.34f,
                                  .endSize = 0.15f,
                                  .stretch = 0.25f,
                                  .colorOverLife = SparkColors(),
                                  .glow = 0.3f});
    auto& sparks = AddBurst(blast, "Sparks",
                            {.burst = 26,
                             .lifetime = 1.6f,
                             .startSpeed = 14,
                             .drag = 2.4f,
                             .acceleration = {0, -2, 0},
                             .variation = 0.7f,
                             .startSize = 0.4f,
                             .endSize = 0.2f,
                             .colorOverLife = SparkColors(),
                             .glow = 0.3f});

    // The sound sits on the root, outside the blast whose scale may be changed.
    auto& sound = root.Add<AudioSource>(Sounds::Explosion());
    sound.volume = 0.7f;
    sound.fullVolumeDistance = 250;
    return {fireball, sparkTrails, sparks, sound};
}

std::vector<Object*> BuildWreckModel(Object& root) {
    // Built on the first call and shared by later wrecks, whose pieces are new objects with the
    // same meshes.
    static const SharedMesh meshes[] = {DebrisMesh(0), DebrisMesh(1), DebrisMesh(2), DebrisMesh(3)};
    std::vector<Object*> pieces;
    for (const SharedMesh& mesh : meshes) {
        const auto index = static_cast<float>(pieces.size());
        Object& piece = *pieces.emplace_back(&root.AddChild("Debris"));
        piece.SetLocalRotation(FromEuler(Vec3(25, 130, 40) * index));
        piece.Add<MeshRenderer>(mesh);
        // 9, 7.2, 5.4 and 3.6: the smaller pieces trail smaller fires.
        const float size = 9 - 1.8f * index;
        // A spacing is a distance, so the trail stays even whatever the piece's speed. Flames come
        // twice as close together as the puffs of smoke.
        AddParticles(piece, "Flames",
                     {.spacing = size * 0.5f,
                      .lifetime = 0.3f,
                      .shape = Fire,
                      .startSize = size,
                      .endSize = size * 1.3f,
                      .colorOverLife = FlameColors(),
                      .glow = 0.3f});
        AddParticles(piece, "Smoke",
                     {.duration = 3.4f,
                      .spacing = size,
                      .spread = 180,
                      .lifetime = 1.6f,
                      .startSpeed = 4,
                      .shape = Puff,
                      .startSize = size * 1.2f,
                      .endSize = size * 3.4f,
                      .colorOverLife = SmokeColors(0.7f)});
    }
    return pieces;
}

// The sparks sit on the root itself and remove it when they are done. The flash goes with it, so
// its life must stay the shorter one: 0.14 against 0.4 seconds.
void BuildHitSparks(Object& root) {
    root.Add<ParticleSystem>(ParticleSettings{.duration = 0,
                                              .burst = 9,
                                              .spread = 180,
                                              .lifetime = 0.4f,
                                              .startSpeed = 60,
                                              .drag = 4,
                                              .variation = 0.6f,
                                              .startSize = 1.1f,
                                              .endSize = 0.5f,
                                              .stretch = 0.08f,
                                              .colorOverLife = SparkColors(),
                                              .glow = 0.3f})
        .destroysObjectWhenDone = true;
    AddParticles(root, "Flash",
                 {.duration = 0,
                  .burst = 1,
                  .lifetime = 0.14f,
                  .shape = Star,
                  .startSize = 13,
                  .endSize = 18,
                  .startColor = Yellow,
                  .glow = 0.5f});
}

// Rotating the root turns the jet of puffs upward. At 34 up and 55 down, the speed is spent after
// about 0.62 of the 1.1 seconds, so the water falls back before it is gone.
void BuildSplash(Object& root) {
    root.SetLocalRotation(FromEuler(Upward));
    root.Add<ParticleSystem>(ParticleSettings{.duration = 0,
                                              .burst = 5,
                                              .spread = 9,
                                              .lifetime = 1.1f,
                                              .startSpeed = 34,
                                              .acceleration = {0, -55, 0},
                                              .variation = 0.65f,
                                              .shape = Puff,
                                              .startSize = 3,
                                              .endSize = 9})
        .destroysObjectWhenDone = true;
}

// Flares, streaks and smoke wait to be played; the latter two are children of the returned system.
// One salvo lasts 0.7 seconds, which at a rate of 26 makes about 18 flares.
ParticleSystem& AddFlares(Object& jet) {
    const ParticleSettings salvo{.playsWhenEnabled = false,
                                 .duration = 0.7f,
                                 .rate = 26,
                                 .spread = 75,
                                 .lifetime = 2.2f,
                                 .startSpeed = 42,
                                 .inheritedVelocity = 0.9f,
                                 .drag = 0.7f,
                                 .acceleration = {0, -14, 0},
                                 .shape = Star,
                                 .startSize = 2.2f,
                                 .endSize = 13,
                                 .colorOverLife = {Lerp(WhiteHot, Yellow, 0.6f), Yellow, Orange, Orange.WithAlpha(0)},
                                 .glow = 0.2f};
    ParticleSettings streaks = salvo;
    streaks.shape = Glow;
    streaks.startSize = streaks.endSize = 0.45f;
    streaks.stretch = 0.07f;

    // A pitch of 155 degrees points back and 25 degrees downward.
    auto& flares = AddParticles(jet, "Flares", salvo, {155, 0, 0});
    flares.Owner().SetLocalPosition({0, -0.8f, -4});
    AddParticles(flares.Owner(), "Streaks", streaks);
    AddParticles(flares.Owner(), "Smoke",
                 {.playsWhenEnabled = false,
                  .duration = 0.7f,
                  .rate = 45,
                  .spread = 75,
                  .lifetime = 2,
                  .startSpeed = 30,
                  .inheritedVelocity = 0.5f,
                  .drag = 2,
                  .shape = Puff,
                  .startSize = 2,
                  .endSize = 14,
                  .startColor = Color{}.WithAlpha(0.45f)});
    return flares;
}

// The lines begin 70 ahead and fly back at 330 for 0.4 seconds, which is 132, so they end about 62
// behind the jet's origin. The system follows the jet, so its speed does not change this. It
// begins inactive, and the caller activates the owner of the returned system to show it.
ParticleSystem& AddSpeedLines(Object& jet) {
    auto& lines = AddParticles(jet, "SpeedLines",
                               {.rate = 90,
                                .area = {60, 36, 10},
                                .followsObject = true,
                                .lifetime = 0.4f,
                                .startSpeed = 330,
                                .startSize = 0.3f,
                                .endSize = 0.3f,
                                .stretch = 0.07f,
                                .colorOverLife = {Color{}.WithAlpha(0), Color{}, Color{}},
                                .glow = 0.5f},
                               Backward);
    lines.Owner().SetLocalPosition({0, 4, 70});
    lines.Owner().SetActive(false);
    return lines;
}

// The spacing ties the puffs to the distance flown, so the trail does not thin out at speed. Like
// the speed lines, it stays hidden until its object is activated.
ParticleSystem& AddDamageSmoke(Object& jet) {
    auto& smoke = AddParticles(jet, "DamageSmoke",
                               {.spacing = 2.6f,
                                .spread = 180,
                                .lifetime = 1.4f,
                                .startSpeed = 3,
                                .shape = Puff,
                                .startSize = 2.4f,
                                .endSize = 13,
                                .colorOverLife = SmokeColors(0.4f)});
    smoke.Owner().SetLocalPosition({0, 0, -7});
    smoke.Owner().SetActive(false);
    return smoke;
}

void AddFire(Object& parent, float size) {
    Object& fire = parent.AddChild("Fire");
    fire.SetLocalScale(Vec3(size));
    // Lifts the fire with its size: at 10 it sits 3.5 above the parent's origin.
    fire.SetLocalPosition(Axis::Up * size * 0.35f);
    AddParticles(
        fire, "Flames",
        {.burst = 5,
         .rate = 12,
         .spread = 14,
         .area = {0.35f, 0.35f, 0.08f},
         .lifetime = 1.1f,
         .startSpeed = 0.9f,
         .variation = 0.45f,
         .shape = Fire,
         .startSize = 0.95f,
         .endSize = 0.5f,
         .colorOverLife = {Yellow.WithAlpha(0), Yellow, Orange, Ember.WithAlpha(0.7f), BlackSmoke.WithAlpha(0)},
         .glow = 0.35f},
        Upward);
    // A duration of 0 makes this a single burst at the start, while the flames above go on
    // burning.
    AddParticles(fire, "Eruption",
                 {.duration = 0,
                  .burst = 10,
                  .spread = 65,
                  .lifetime = 1.3f,
                  .startSpeed = 6,
                  .drag = 3,
                  .variation = 0.5f,
                  .shape = Fire,
                  .startSize = 1,
                  .endSize = 2.4f,
                  .colorOverLife = FlameColors(),
                  .glow = 0.25f},
                 Upward);
    // A rate of 2.6 and a life of 8 seconds keep about 21 puffs in the air. The steady sideways
    // push bends the column, and the clear first colour hides its beginning inside the flames.
    auto& smoke = AddParticles(
        fire, "Smoke",
        {.rate = 2.6f,
         .spread = 10,
         .area = Vec3(0.15f),
         .lifetime = 8,
         .startSpeed = 1.2f,
         .drag = 0.08f,
         .acceleration = {0.09f, 0, 0.04f},
         .variation = 0.2f,
         .shape = Puff,
         .startSize = 0.9f,
         .endSize = 3.2f,
         .colorOverLife = {BlackSmoke.WithAlpha(0), BlackSmoke.WithAlpha(0.85f), BlackSmoke.WithAlpha(0.7f),
                           BlackSmoke.WithAlpha(0.5f), GreySmoke.WithAlpha(0.45f), GreySmoke.WithAlpha(0.3f),
                           GreySmoke.WithAlpha(0.15f), GreySmoke.WithAlpha(0)}},
        Upward);
    // The component sits on the object whose children it will stop, and gets the smoke separately
    // because that must outlive the fire.
    fire.Add<Quenchable>(smoke);
}

}  // namespace Aerovant::Content

/*
 * Emits particles frame by frame and turns them into billboards. Playing merely raises flags; the
 * next LateUpdate gives out the burst, then the steady flow until the duration ends. A particle is
 * stored as it was at birth and not updated: AddBillboards works out its place, size and color
 * from its age. LateUpdate removes the expired ones, and disabling drops them all.
 */
#include "engine/graphics/particle_system.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

/// A move that would take more particles than this in one frame is a jump, and leaves none.
constexpr float MostPerMove = 64;

struct Seeds {
    uint32_t next = 0;
};

float UniformScale(const Transform& pose) {
    return (pose.scale.x + pose.scale.y + pose.scale.z) / 3;
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : settings(std::move(settings)), _random(WorldState<Seeds>().next += 0x9E3779B9) {}

void ParticleSystem::Play() {
    Owner().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    Owner().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system._isPlaying = false; });
}

size_t ParticleSystem::ParticleCount() const {
    return _particles.size();
}

void ParticleSystem::Begin() {
    _isPlaying = _isBurstDue = _hasPlayed = true;
    _startTime = Time::Now();
}

void ParticleSystem::Enabled() {
    BillboardSource::Enabled();
    if (settings.playsWhenEnabled) Begin();
}

void ParticleSystem::Disabled() {
    BillboardSource::Disabled();
    _particles.clear();
    _lastPosition.reset();
    _isPlaying = _isBurstDue = false;
}

void ParticleSystem::LateUpdate() {
    // Without this, a system that has yet to play would count as done and could destroy its
    // object.
    if (!_hasPlayed) return;
    const double now = Time::Now();
    std::erase_if(_particles, [&](const Particle& particle) { return now - particle.birth >= particle.lifetime; });
    if (!_isPlaying && !_isBurstDue) {
        // Forgetting the position keeps a later Play from filling the way travelled in between
        // with particles.
        _lastPosition.reset();
        if (destroysObjectWhenDone && _particles.empty()) Owner().Destroy();
        return;
    }

    const float delta = Time::Delta();
    Transform pose = Owner().DrawnTransform();
    const Vec3 to = pose.position, from = std::exchange(_lastPosition, to).value_or(to);
    const Vec3 velocity = delta > 0 ? (to - from) / delta : Vec3(0);
    // Comes before the check of the duration, so that a duration of 0 still gives its burst.
    if (std::exchange(_isBurstDue, false)) {
        for (int i = 0; i < settings.burst; ++i) Emit(pose, velocity, now);
    }
    if (now - _startTime >= settings.duration) _isPlaying = false;
    if (!_isPlaying) return;

    const float byDistance = settings.spacing > 0 ? Distance(from, to) / settings.spacing : 0;
    const float due = settings.rate * delta + (byDistance <= MostPerMove ? byDistance : 0);
    // Each is born where and when it fell due within the frame, which keeps a fast trail even.
    for (_owed += due; _owed >= 1; _owed -= 1) {
        // With 0.5 left over and 3 due, `_owed` runs 3.5, 2.5, 1.5 and `ago` 0.83, 0.5, 0.17, a
        // third of a frame apart. As less than 1 is left over, `ago` stays below 1 and a `due` of
        // 0 never divides.
        const float ago = (_owed - 1) / due;
        pose.position = Lerp(to, from, ago);
        Emit(pose, velocity, now - ago * delta);
    }
}

void ParticleSystem::Emit(Transform pose, Vec3 objectVelocity, double birth) {
    // The particle is then stored in the object's own space, and AddBillboards applies the pose of
    // the moment.
    if (settings.followsObject) pose = {};
    const auto share = [&] { return 1 - settings.variation * NextRandom(); };
    // The cube root spreads them evenly through the volume; without it they would crowd at the
    // center.
    const Vec3 offset = settings.area == Vec3(0) ? Vec3(0) : RandomDirection(180) * std::cbrt(NextRandom());
    const Vec3 direction = pose.rotation * RandomDirection(settings.spread);
    const float scale = UniformScale(pose);
    _particles.push_back(
        {birth, settings.lifetime * share(), pose.Point(offset * settings.area),
         direction * (settings.startSpeed * scale * share()) + objectVelocity * settings.inheritedVelocity,
         settings.startColor, scale, share(), NextRandom() * 2 * Pi});
}

float ParticleSystem::NextRandom() {
    _random = _random * 747796405u + 2891336453u;
    // Keeps the top 24 bits, which a float holds exactly, so the result can be 0 but never 1.
    return static_cast<float>((_random ^ _random >> 15) * 277803737u >> 8) / (1 << 24);
}

Vec3 ParticleSystem::RandomDirection(float spreadDegrees) {
    if (spreadDegrees == 0) return Axis::Forward;
    // Equal steps of z cover equal areas of a sphere, so directions spread evenly: 90 degrees
    // draws z from 0 to 1, 180 from -1 to 1.
    const float z = Lerp(1, std::cos(Radians(spreadDegrees)), NextRandom()), turn = NextRandom() * 2 * Pi;
    return {Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(0.f, 1 - z * z)), z};
}

void ParticleSystem::AddBillboards(const Eye& eye, std::vector<Billboard>& billboards) const {
    if (_particles.empty()) return;
    const Transform space = settings.followsObject ? Owner().DrawnTransform() : Transform{};
    const double now = Time::Now();
    for (const Particle& particle : _particles) {
        const auto age = static_cast<float>(now - particle.birth);
        const float life = Clamp01(age / particle.lifetime), speedLeft = std::exp(-settings.drag * age);
        // The integral of the decaying speed: with a drag of 1, a second of flight covers 0.63 of
        // the undamped way. Without drag it would be 0 / 0.
        const float coasted = settings.drag > 0 ? (1 - speedLeft) / settings.drag : age;
        const Vec3 gained = settings.acceleration * (particle.scale * age);
        const Vec3 center = space.Point(particle.position + particle.velocity * coasted + gained * (age / 2));
        // Changes fast at first and then settles: from 1 to 3, the size is already 2.5 at half
        // life.
        const float size = Lerp(settings.startSize, settings.endSize, life * (2 - life));
        const float radius = size * particle.sizeShare * particle.scale * UniformScale(space) / 2;

        Vec3 right, up;
        if (settings.stretch > 0) {
            const Vec3 velocity = space.rotation * (space.scale * (particle.velocity * speedLeft + gained));
            up = Normalized(Cross(center - eye.position, velocity)) * radius;
            // Half the travel plus the radius, so that a slow streak is never shorter than it is
            // wide.
            right = velocity * (settings.stretch / 2) + Normalized(velocity) * radius;
        } else {
            const float sine = std::sin(particle.roll) * radius, cosine = std::cos(particle.roll) * radius;
            right = eye.right * cosine + eye.up * sine;
            up = eye.up * cosine - eye.right * sine;
        }
        const Color color = particle.color * settings.colorOverLife.At(life);
        billboards.push_back({{center - right - up, center - right + up, center + right + up, center + right - up},
                              color,
                              color,
                              settings.shape,
                              settings.glow});
    }
}

}  // namespace Engine

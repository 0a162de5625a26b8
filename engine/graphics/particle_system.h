#pragma once

#include <optional>

#include "engine/core/transform.h"
#include "engine/graphics/billboards.h"

namespace Engine {

/// How particles are born, move and look. Lengths and speeds grow with the scale of the emitting object.
struct ParticleSettings {
    // Emission, along the object's forward axis.
    bool playsWhenEnabled = true;
    float duration = INFINITY;   ///< seconds of emission after `Play`
    int burst = 0;               ///< particles at once on `Play`
    float rate = 0;              ///< particles a second
    float spacing = 0;           ///< if set, one more particle for each such distance that the object moves
    float spread = 0;            ///< degrees off the axis; 180 is every way
    Vec3 area{0};                ///< half extents of the ellipsoid that they are born in
    bool followsObject = false;  ///< false leaves them behind in the world

    // Each particle. Lifetime, speed and size are each cut by a random share of up to `variation`.
    float lifetime = 1;
    float startSpeed = 0;
    float inheritedVelocity = 0;  ///< the share of the object's own velocity that it starts with
    float drag = 0;               ///< per second
    Vec3 acceleration{0};
    float variation = 0.3f;

    // Looks.
    BillboardShape shape = BillboardShape::Glow;
    float startSize = 1;  ///< across
    float endSize = 1;
    float stretch = 0;  ///< if set, it is a streak as long as its travel in that many seconds
    Color startColor;
    Gradient colorOverLife{Color{}, Color{}.WithAlpha(0)};  ///< times `startColor`
    float glow = 0;                                         ///< 0 covers like smoke, 1 adds light like a flame
};

/// Emits particles. Their flight is a formula of their age, so they cost nothing until they are drawn.
class ParticleSystem : public BillboardSource {
public:
    explicit ParticleSystem(ParticleSettings settings = {});

    /// Starts this system and those below its object, from the beginning.
    void Play();
    /// Ends the emission of the same systems; their particles live on.
    void Stop();
    bool IsPlaying() const { return _isPlaying; }
    size_t ParticleCount() const;

    void Enabled() override;
    void LateUpdate() override;
    void Disabled() override;
    void AddBillboards(const Eye& eye, std::vector<Billboard>& billboards) const override;

    /// A change to how particles start holds for those born afterwards.
    ParticleSettings settings;
    /// Destroys the object once the system has played, stopped and lost its last particle.
    bool destroysObjectWhenDone = false;

private:
    struct Particle {
        double birth;
        float lifetime;
        Vec3 position;
        Vec3 velocity;
        Color color;
        float scale;
        float sizeShare;
        float roll;  // radians
    };

    void Begin();
    void Emit(Transform pose, Vec3 objectVelocity, double birth);
    float NextRandom();
    Vec3 RandomDirection(float spreadDegrees);

    std::vector<Particle> _particles;
    std::optional<Vec3> _lastPosition;
    double _startTime = 0;
    float _owed = 0;   // the fraction of a particle that the last frame left over
    uint32_t _random;  // not the world's: effects must not change how a match goes
    bool _isPlaying = false;
    bool _isBurstDue = false;
    bool _hasPlayed = false;
};

}  // namespace Engine

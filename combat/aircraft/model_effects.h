#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"

namespace Aerovant::Gameplay::inline GameplayJets::inline JetParticleFx {

/// Plays a sprite sheet on the renderer beside it, row by row from the top left.
class AnimatedTextureUVs : public Component {
public:
    explicit AnimatedTextureUVs(int columns = 1, int rows = 1, int fps = 10)
        : _uvTieX(columns), _uvTieY(rows), _fps(fps) {}

    void Setup();
    void Render();
    void Update() override { Render(); }

private:
    int _uvTieX;
    int _uvTieY;
    int _fps;
    Ref<MeshRenderer> _myRenderer;
    double _startTime = 0;
    int _lastIndex = -1;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline JetParticleFx

namespace Aerovant::Gameplay::inline GameplayJets {

/// The flame of one engine.
class AfterburnerParticles : public Component {
public:
    void Setup();
    const std::vector<SharedMaterial>& Materials() const { return _materials; }

    Ref<ParticleSystem> afterburnerCloud;
    std::vector<Ref<MeshRenderer>> renderers;

private:
    std::vector<SharedMaterial> _materials;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets

namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Visuals {

/// Shows its object for a frame or two, twisted a little further each time.
class MuzzleFlashVisual : public Component {
public:
    static constexpr float FlashDuration = 0.02f;

    void Flash();
    void Update() override;

private:
    float _flashTimer = 0;
};

}  // namespace Aerovant::Gameplay::inline GameplayJets::inline Scripts::inline Visuals

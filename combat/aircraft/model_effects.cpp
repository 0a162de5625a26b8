/*
 * Runs a model's effects: a sprite sheet whose frame follows from the time since its Setup, an
 * afterburner that sets up such sheets on its renderers, and a muzzle flash that hides itself when
 * its timer runs out.
 */
#include "combat/aircraft/model_effects.h"

namespace Aerovant::Gameplay {
namespace {

constexpr std::string_view MainTexId = "_MainTex";
constexpr float MuzzleTwistDegrees = 30;

}  // namespace

void AnimatedTextureUVs::Setup() {
    _myRenderer = Owner().Get<MeshRenderer>();
    _startTime = Time::Now();
    if (!_myRenderer) SetEnabled(false);
    Render();
}

void AnimatedTextureUVs::Render() {
    if (!_myRenderer) return;
    const int index = static_cast<int>((Time::Now() - _startTime) * _fps) % (_uvTieX * _uvTieY);
    if (std::exchange(_lastIndex, index) == index) return;

    const Vec2 size = 1.f / Vec2(_uvTieX, _uvTieY);
    const int column = index % _uvTieX, row = index / _uvTieX;
    // Texture offsets count from the bottom, so the row is flipped: frame 5 of a 4 by 4 sheet is
    // column 1, row 1, at offset (0.25, 0.5).
    _myRenderer->material->SetTextureOffset(MainTexId, size * Vec2(column, _uvTieY - 1 - row));
    _myRenderer->material->SetTextureScale(MainTexId, size);
}

void AfterburnerParticles::Setup() {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        _materials.push_back(renderer->OwnMaterial());
        renderer->Owner().Require<AnimatedTextureUVs>().Setup();
        renderer->Owner().SetActive(true);
    }
}

void MuzzleFlashVisual::Flash() {
    Owner().SetLocalRotation(Owner().LocalRotation() * AngleAxis(MuzzleTwistDegrees, Axis::Forward));
    _flashTimer = FlashDuration;
    Owner().SetActive(true);
}

void MuzzleFlashVisual::Update() {
    _flashTimer -= Time::Delta();
    if (_flashTimer <= 0) Owner().SetActive(false);
}

}  // namespace Aerovant::Gameplay

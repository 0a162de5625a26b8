/*
 * Holds a render pipeline for each quality level, made from a built-in table when first asked for,
 * and lets a component swap in its own while it exists.
 */
#include "engine/graphics/quality.h"

#include "engine/core/application.h"
#include "engine/core/world.h"

namespace Engine {
namespace {

constexpr RenderPipelineAsset Levels[] = {{0, 1, 0.3f},   {0, 1, 0.4f},     {512, 1, 0.6f},
                                          {512, 2, 0.7f}, {1024, 2, 0.85f}, {1024, 4, 1}};

/// What has been installed over each level's own pipeline.
struct Installed {
    std::array<std::shared_ptr<const RenderPipelineAsset>, std::size(Levels)> pipelines;
};

size_t CurrentLevel() {
    // A level beyond the table takes the nearest row: 9 becomes 5 and -1 becomes 0.
    return std::clamp<int>(Application::Get().qualityLevel, 0, std::size(Levels) - 1);
}

}  // namespace

std::shared_ptr<const RenderPipelineAsset> QualitySettings::RenderPipeline() {
    auto& pipeline = WorldState<Installed>().pipelines[CurrentLevel()];
    // Kept once made, so later calls return the same object. After null has been installed, this
    // brings back the level's own pipeline.
    if (!pipeline) pipeline = std::make_shared<RenderPipelineAsset>(Levels[CurrentLevel()]);
    return pipeline;
}

void QualitySettings::SetRenderPipeline(std::shared_ptr<const RenderPipelineAsset> asset) {
    WorldState<Installed>().pipelines[CurrentLevel()] = std::move(asset);
}

void ApplyRenderPipelineOnCreate::Created() {
    _oldPipelineAsset = QualitySettings::RenderPipeline();
    QualitySettings::SetRenderPipeline(pipelineAsset);
}

void ApplyRenderPipelineOnCreate::Destroyed() {
    QualitySettings::SetRenderPipeline(_oldPipelineAsset);
}

}  // namespace Engine

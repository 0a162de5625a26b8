#pragma once

#include <memory>

#include "engine/core/component.h"

namespace Engine {

/// What the renderer spends on a frame.
struct RenderPipelineAsset {
    int shadowMapSize = 1024;  ///< 0 for no shadows
    int samples = 4;           ///< for each pixel; 1 leaves edges ragged
    float lodBias = 1;         ///< above 1, detail lasts further out
    /// Samples double the cost of a frame that the processor draws. If false, it softens edges afterwards instead.
    bool multisamplesInSoftware = true;
};

/// The render pipeline of each of the application's quality levels.
namespace QualitySettings {

/// That of the current level.
std::shared_ptr<const RenderPipelineAsset> RenderPipeline();
void SetRenderPipeline(std::shared_ptr<const RenderPipelineAsset> asset);

}  // namespace QualitySettings

/// Installs its own render pipeline for as long as it exists.
class ApplyRenderPipelineOnCreate : public Component {
public:
    void Created() override;
    void Destroyed() override;

    std::shared_ptr<const RenderPipelineAsset> pipelineAsset;

private:
    std::shared_ptr<const RenderPipelineAsset> _oldPipelineAsset;
};

}  // namespace Engine

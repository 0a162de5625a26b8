#pragma once

#include "engine/desktop/scene/billboard_batch.h"
#include "engine/desktop/scene/edge_smoother.h"
#include "engine/desktop/scene/multisample_target.h"
#include "engine/desktop/scene/shadow_map.h"
#include "engine/graphics/quality.h"

namespace Engine::Desktop {

/// Draws what the current world's cameras see.
class SceneRenderer {
public:
    SceneRenderer();

    /// Fills the framebuffer that is bound, with a plain colour if there is no camera. Returns the number of draw
    /// calls.
    int Draw(glm::ivec2 screenSize);

private:
    void DrawCamera(const Camera& camera, const RenderPipelineAsset& pipeline);
    void UploadFrame(const Mat4& toShadow) const;
    void DrawItems(std::span<const SceneView::Item> items, bool hasShadows);
    void DrawSky(const Material& sky);
    void HandOver() const;

    std::vector<const Camera*> _cameras;  // kept, so that a frame allocates nothing
    SceneView _view;
    GpuMeshes _meshes;
    MaterialBinder _binder;
    ShadowMap _shadowMap;
    BillboardBatch _billboards;
    MultisampleTarget _multisampled;
    EdgeSmoother _smoother;
    Gl::Buffer _frame;
    GpuMesh _skySphere;
    bool _isSoftware = Gl::IsSoftware();
    int _drawCalls = 0;
};

}  // namespace Engine::Desktop

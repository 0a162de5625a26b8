#include "engine/desktop/scene/scene_renderer.h"

#include "engine/core/object.h"
#include "engine/graphics/mesh_builder.h"

namespace Engine::Desktop {
namespace {

/// The block of content/shaders/frame.glsl.
struct FrameBlock {
    Mat4 viewProjection;
    Mat4 toShadow;
    Vec3 eye;
    float time;
    Vec3 toSun;
    float shadowStrength;
    Vec3 sunLight;
    float fogDensity;
    Color ambientAbove;
    Color ambientBelow;
    Color fogColor;
};

/// Below this many opaque meshes, handing them over first costs more than it saves.
constexpr int MeshesWorthHandingOver = 8;

/// Shaders get the time modulo this, which keeps it precise as a float.
constexpr double TimePeriod = 3600;

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

SceneRenderer::SceneRenderer()
    : _skySphere(*MeshBuilder().At({}, {90, 0, 0}).Smooth().Ellipsoid({}, Vec3(1), 48).Build()) {}

int SceneRenderer::Draw(glm::ivec2 screenSize) {
    _drawCalls = 0;
    _meshes.Trim();
    if (!Camera::Main()) Clear(Camera().backgroundColor);
    Camera::Stack(_cameras);
    if (_cameras.empty()) return 0;

    struct Pass {
        RenderPipelineAsset pipeline = *QualitySettings::RenderPipeline();
        bool wantsSmoothEdges = pipeline.samples > 1;
        bool isMultisampled =
            wantsSmoothEdges && Camera::Main() && (pipeline.multisamplesInSoftware || !Gl::IsSoftware());
        glm::ivec2 screenSize;
    } const pass{.screenSize = screenSize};
    // Two words, which a std::function holds without allocating.
    const auto drawCameras = [this, &pass] {
        for (const Camera* camera : _cameras) {
            DrawCamera(*camera, pass.pipeline);
            if (pass.wantsSmoothEdges && !pass.isMultisampled) _drawCalls += _smoother.Draw(_view, pass.screenSize);
        }
    };
    pass.isMultisampled ? _multisampled.Draw(screenSize, pass.pipeline.samples, drawCameras) : drawCameras();
    glDisable(GL_POLYGON_OFFSET_FILL);
    HandOver();
    return _drawCalls;
}

void SceneRenderer::DrawCamera(const Camera& camera, const RenderPipelineAsset& pipeline) {
    _view.Gather(camera, pipeline.lodBias);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    const Sun* const sun = Sun::Current();
    const bool hasShadows = sun && sun->shadowRadius > 0 && pipeline.shadowMapSize > 0;
    const Mat4 toShadow = hasShadows ? ShadowMap::ViewProjection(*sun) : Mat4(1);
    if (hasShadows) {
        glActiveTexture(GL_TEXTURE0 + MaterialBinder::ShadowUnit);
        _drawCalls += _shadowMap.Draw(toShadow, pipeline.shadowMapSize, _view.shadowCasters, _meshes);
    }
    UploadFrame(toShadow);

    const Atmosphere* const atmosphere = Atmosphere::Current();
    const bool hasSky = camera.background == Camera::Background::Sky && atmosphere && atmosphere->sky;
    if (camera.background != Camera::Background::Keep && !hasSky) Clear(camera.backgroundColor);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);

    DrawItems(_view.opaque, hasShadows);
    if (std::ssize(_view.opaque) >= MeshesWorthHandingOver) HandOver();
    if (hasSky) DrawSky(*atmosphere->sky);
    DrawItems(_view.transparent, hasShadows);
    if (_view.billboards.empty()) return;
    _billboards.Draw(_view.billboards, _binder);
    ++_drawCalls;
}

void SceneRenderer::UploadFrame(const Mat4& toShadow) const {
    const Atmosphere plain;
    const Atmosphere& air = Atmosphere::Current() ? *Atmosphere::Current() : plain;
    FrameBlock block{.viewProjection = _view.viewProjection,
                     .toShadow = toShadow,
                     .eye = _view.eye.position,
                     .time = static_cast<float>(std::fmod(Time::Now(), TimePeriod)),
                     .toSun = Axis::Up,
                     .fogDensity = air.fogDensity,
                     .ambientAbove = air.ambientAbove,
                     .ambientBelow = air.ambientBelow,
                     .fogColor = air.fogColor};
    if (const Sun* sun = Sun::Current()) {
        block.toSun = -sun->Owner().Forward();
        block.shadowStrength = sun->shadowStrength;
        block.sunLight = Vec3(sun->color.r, sun->color.g, sun->color.b) * sun->intensity;
    }
    glBindBufferBase(GL_UNIFORM_BUFFER, MaterialBinder::FrameBinding, _frame);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

void SceneRenderer::DrawItems(std::span<const SceneView::Item> items, bool hasShadows) {
    for (const SceneView::Item& item : items) {
        const MeshRenderer& renderer = *item.renderer;
        const GpuMesh& mesh = _meshes.Find(renderer.mesh);
        _binder.Bind(*renderer.material, renderer.propertyBlock,
                     {.shadow = hasShadows && renderer.receivesShadow, .gloss = mesh.HasGloss()}, item.toWorld);
        mesh.Draw();
        ++_drawCalls;
    }
}

/// The software rasteriser sets up all that it is given before its threads draw any of it. Handed over in parts, the
/// opaque meshes and then the rest, it draws one part while the next is set up; each part ends with its threads
/// waiting for one another. A graphics card gains nothing by it, and a tiled one would have to store its tiles early.
void SceneRenderer::HandOver() const {
    if (_isSoftware) glFlush();
}

void SceneRenderer::DrawSky(const Material& sky) {
    _binder.Bind(sky, {}, {}, Mat4(1));
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    _skySphere.Draw();
    ++_drawCalls;
}

}  // namespace Engine::Desktop

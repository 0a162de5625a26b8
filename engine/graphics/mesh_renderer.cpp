/*
 * Copies a shared material before handing it out for change, and shows one level of a model by
 * flagging the renderers of the others, which SceneView then skips.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/core/object.h"

namespace Engine {

const SharedMaterial& MeshRenderer::OwnMaterial() {
    if (material.use_count() > 1) material = std::make_shared<Material>(*material);
    return material;
}

void LodGroup::AddLevel(float screenHeight, const Object& model) {
    Level& level = levels.emplace_back(Level{screenHeight});
    model.ForEachInChildren<MeshRenderer>([&](MeshRenderer& renderer) { level.renderers.emplace_back(renderer); });
}

void LodGroup::Disabled() {
    LiveListed::Disabled();
    // Infinity reaches the first threshold, so a disabled group leaves its first level showing.
    Choose(INFINITY);
}

void LodGroup::Choose(float screenHeight) const {
    const auto hide = [](const Level& level, bool isHidden) {
        for (const Ref<MeshRenderer>& renderer : level.renderers) {
            if (renderer) renderer->_isOtherDetail = isHidden;
        }
    };
    for (const Level& level : levels) hide(level, true);
    // The first match wins, so thresholds must fall: with 0.5 and 0.1, a height of 0.3 shows the
    // second level.
    const auto shown =
        std::ranges::find_if(levels, [&](const Level& level) { return screenHeight >= level.screenHeight; });
    if (shown != levels.end()) hide(*shown, false);
}

}  // namespace Engine

#pragma once

#include "engine/core/live_list.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"

namespace Engine {

/// Draws a mesh at its object's pose, in one draw call.
class MeshRenderer : public LiveListed<MeshRenderer> {
public:
    explicit MeshRenderer(SharedMesh mesh, SharedMaterial material = NewMaterial())
        : mesh(std::move(mesh)), material(std::move(material)) {}

    /// The material, copied first if others share it.
    const SharedMaterial& OwnMaterial();

    SharedMesh mesh;
    SharedMaterial material;
    MaterialProperties propertyBlock;  ///< overrides the material, for this renderer alone
    bool castsShadow = true;
    bool receivesShadow = true;

private:
    friend class LodGroup;
    friend class SceneView;

    bool _isOtherDetail = false;
};

/// Shows one of several versions of a model, by how large it is on the screen.
class LodGroup : public LiveListed<LodGroup> {
public:
    struct Level {
        /// The least fraction of the screen's height at which it is shown. Below the last level's, nothing is.
        float screenHeight = 0;
        std::vector<Ref<MeshRenderer>> renderers;
    };

    /// Adds the next coarser level: every renderer at or below `model`.
    void AddLevel(float screenHeight, const Object& model);

    void Disabled() override;

    std::vector<Level> levels;
    float size = 1;  ///< the model's largest extent, in local units

private:
    friend class SceneView;

    void Choose(float screenHeight) const;
};

}  // namespace Engine

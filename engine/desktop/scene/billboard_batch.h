/*
 * Declares a batch that keeps its material, vertex layout and buffer from draw to draw.
 */
#pragma once

#include <span>

#include "engine/desktop/scene/material_binder.h"
#include "engine/graphics/billboards.h"

namespace Engine::Desktop {

/// Draws any number of billboards in one call.
class BillboardBatch {
public:
    BillboardBatch();

    void Draw(std::span<const Billboard> billboards, MaterialBinder& binder);

private:
    // The constructor describes these fields to OpenGL one by one, so a change here needs one
    // there.
    struct GpuVertex {
        Vec3 position;
        Vec2 uv;
        Color color;
        float glow;
    };

    Material _material{"billboard", Blend::Alpha};
    Gl::VertexArray _layout;
    Gl::Buffer _buffer;
    std::vector<GpuVertex> _vertices;
};

}  // namespace Engine::Desktop

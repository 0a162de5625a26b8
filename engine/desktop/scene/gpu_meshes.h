#pragma once

#include <unordered_map>

#include "engine/desktop/gl.h"
#include "engine/graphics/mesh.h"

namespace Engine::Desktop {

/// A mesh in the graphics card's memory.
class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);

    void Draw() const;
    bool HasGloss() const { return _hasGloss; }

private:
    Gl::VertexArray _layout;
    Gl::Buffer _vertices;
    Gl::Buffer _indices;
    GLsizei _indexCount;
    bool _hasGloss;
};

/// Uploads each mesh when it is first drawn, and lets go of it when the game does.
class GpuMeshes {
public:
    const GpuMesh& Find(const SharedMesh& mesh) { return _meshes.try_emplace(mesh, *mesh).first->second; }
    void Trim();

private:
    std::unordered_map<SharedMesh, GpuMesh> _meshes;
};

}  // namespace Engine::Desktop

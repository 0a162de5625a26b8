/*
 * Holds meshes in buffers on the graphics card. The cache's keys share ownership of the meshes, so
 * an entry keeps its mesh alive until Trim finds nobody else holding it.
 */
#include "engine/desktop/scene/gpu_meshes.h"

namespace Engine::Desktop {

// One vertex with gloss above zero is enough to draw the whole mesh with the GLOSS variant.
GpuMesh::GpuMesh(const Mesh& mesh)
    : _indexCount(static_cast<GLsizei>(mesh.indices.size())),
      _hasGloss(std::ranges::any_of(mesh.vertices, [](const Vertex& vertex) { return vertex.gloss > 0; })) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(mesh.vertices) * sizeof(Vertex), mesh.vertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be bound already; Draw then needs nothing
    // else.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, _indexCount * sizeof(uint32_t), mesh.indices.data(), GL_STATIC_DRAW);
    Gl::DescribeVertex(sizeof(Vertex), {{3, offsetof(Vertex, position)},
                                        {3, offsetof(Vertex, normal)},
                                        {2, offsetof(Vertex, uv)},
                                        {4, offsetof(Vertex, color)},
                                        {2, offsetof(Vertex, gloss)}});
}

void GpuMesh::Draw() const {
    glBindVertexArray(_layout);
    glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr);
}

void GpuMeshes::Trim() {
    std::erase_if(_meshes, [](const auto& entry) { return entry.first.use_count() == 1; });
}

}  // namespace Engine::Desktop

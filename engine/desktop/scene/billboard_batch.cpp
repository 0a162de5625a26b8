/*
 * Turns billboards into one list of triangles, rebuilt at each draw and sent in a single call. All
 * shapes share one sheet of 4 by 2 cells that a shader paints, so one material serves the whole
 * batch.
 */
#include "engine/desktop/scene/billboard_batch.h"

namespace Engine::Desktop {
namespace {

constexpr int SheetColumns = 4;
constexpr int SheetRows = 2;
constexpr int CellPixels = 256;

// Shape 5 lies in column 1 of row 1, so the middle of its cell is at (1.5 / 4, 1.5 / 2) = (0.375,
// 0.75). A Band keeps to the middle of its cell and does not vary across.
Vec2 SheetPoint(BillboardShape shape, Vec2 inCell) {
    if (shape == BillboardShape::Band) inCell.x = 0.5f;
    const int cell = static_cast<int>(shape);
    return (Vec2(cell % SheetColumns, cell / SheetColumns) + inCell) / Vec2(SheetColumns, SheetRows);
}

}  // namespace

BillboardBatch::BillboardBatch() {
    _material.SetTexture("_Sheet", {"shaders/billboard_sheet.frag", SheetColumns * CellPixels, SheetRows * CellPixels});
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    Gl::DescribeVertex(sizeof(GpuVertex), {{3, offsetof(GpuVertex, position)},
                                           {2, offsetof(GpuVertex, uv)},
                                           {4, offsetof(GpuVertex, color)},
                                           {1, offsetof(GpuVertex, glow)}});
}

void BillboardBatch::Draw(std::span<const Billboard> billboards, MaterialBinder& binder) {
    _vertices.clear();
    for (const Billboard& billboard : billboards) {
        // Corners run lower left, upper left, upper right, lower right; the two triangles share
        // the diagonal from 0 to 2.
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            const bool isRight = corner >= 2, isUpper = corner == 1 || corner == 2;
            _vertices.push_back({billboard.corners[corner], SheetPoint(billboard.shape, Vec2(isRight, isUpper)),
                                 isRight ? billboard.rightColor : billboard.leftColor, billboard.glow});
        }
    }
    // This has to precede the vertex array, as painting the sheet on first use binds another.
    binder.Bind(_material, {}, {}, Mat4(1));
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(_vertices) * sizeof(GpuVertex), _vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
}

}  // namespace Engine::Desktop

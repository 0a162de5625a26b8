/*
 * Smooths a finished picture in tiles of 8 pixels. Each opaque model's box becomes a rectangle of
 * tiles; the rectangles are marked until a budget runs out, and the marks are joined into
 * horizontal runs. The pixels around the runs are then copied to a texture, because a shader
 * cannot reliably read the framebuffer it draws to, and the runs are drawn over the picture.
 * Choosing comes before copying, which needs the bounds it leaves in `_chosen`.
 */
#include "engine/desktop/scene/edge_smoother.h"

namespace Engine::Desktop {
namespace {

constexpr int TilePixels = 8;
/// How far beyond its pixel the smoothing reads, with the texels that filtering takes in; one tile covers it.
constexpr float ReadMargin = TilePixels;
constexpr float LargestShare = 0.22f;

/// The tiles that a model's box covers; none when it reaches behind the camera.
Rect TilesOf(const SceneView::Item& item, const Mat4& viewProjection, Vec2 tileCount) {
    const Mat4 toClip = viewProjection * item.toWorld;
    const Bounds& box = item.renderer->mesh->bounds;
    Rect covered{Vec2(INFINITY), Vec2(-INFINITY)};
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit picks the low or high end of one axis: corner 5 has high x, low y and high z.
        const Vec4 clip = toClip * Vec4(glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4)), 1);
        // Written as a negation, the test also turns away NaN.
        if (!(clip.w > 0)) return {};
        const Vec2 tile = (Vec2(clip) / clip.w + 1.f) / 2.f * tileCount;
        covered = {glm::min(covered.min, glm::floor(tile)), glm::max(covered.max, glm::ceil(tile))};
    }
    return covered.Intersection({{}, glm::ceil(tileCount)});
}

float Area(const Rect& rect) {
    return rect.Size().x * rect.Size().y;
}

}  // namespace

EdgeSmoother::EdgeSmoother() {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    Gl::DescribeVertex(sizeof(Vec2), {{2, 0}});
}

int EdgeSmoother::Draw(const SceneView& view, glm::ivec2 screenSize) {
    ChooseTiles(view, screenSize);
    // Without tiles `_chosen` is still inside out at infinity, which cannot be turned into pixels
    // to copy.
    if (_corners.empty()) return 0;
    CopyPicture(screenSize);

    glUseProgram(_program);
    glUniform2f(_program.Uniform("pixelSize"), 1.f / screenSize.x, 1.f / screenSize.y);
    for (const GLenum capability : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE}) glDisable(capability);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(_corners) * sizeof(Vec2), _corners.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_corners.size()));
    return 1;
}

void EdgeSmoother::ChooseTiles(const SceneView& view, glm::ivec2 screenSize) {
    const Vec2 tileCount = Vec2(screenSize) / float{TilePixels};
    _models.clear();
    for (const SceneView::Item& item : view.opaque) {
        if (const Rect tiles = TilesOf(item, view.viewProjection, tileCount); !tiles.IsEmpty())
            _models.push_back(tiles);
    }
    std::ranges::sort(_models, {}, Area);

    const glm::ivec2 grid = glm::ceil(tileCount);
    _isChosen.assign(grid.x * grid.y, false);
    // An x equal to the grid's width gives the start of the next row, which serves as the end of
    // this one.
    const auto tileAt = [&](float x, int y) { return _isChosen.begin() + y * grid.x + static_cast<int>(x); };
    // A screen of 1920 by 1080 has 240 by 135 tiles, so the budget is 0.22 * 32400 = 7128.
    float budget = LargestShare * tileCount.x * tileCount.y;
    for (const Rect& model : _models) {
        // Only unmarked tiles cost anything, so models that overlap pay once for what they share.
        for (int y = model.min.y; y < model.max.y; ++y)
            budget -= std::count(tileAt(model.min.x, y), tileAt(model.max.x, y), false);
        // The first model that does not fit ends the choice, before any of its own tiles is
        // marked.
        if (budget < 0) break;
        for (int y = model.min.y; y < model.max.y; ++y) std::fill(tileAt(model.min.x, y), tileAt(model.max.x, y), true);
    }

    _corners.clear();
    _chosen = {Vec2(INFINITY), Vec2(-INFINITY)};
    for (int y = 0; y < grid.y; ++y) {
        const auto row = tileAt(0, y), end = row + grid.x;
        // A row marked 0110100 gives the runs 1 to 3 and 4 to 5, which are pixels 8 to 24 and 32
        // to 40.
        for (auto first = std::find(row, end, true); first != end;) {
            const auto last = std::find(first, end, false);
            const Vec2 low = Vec2(first - row, y) * float{TilePixels},
                       high = Vec2(last - row, y + 1) * float{TilePixels};
            _corners.insert(_corners.end(), {low, {low.x, high.y}, high, low, high, {high.x, low.y}});
            _chosen = {glm::min(_chosen.min, low), glm::max(_chosen.max, high)};
            first = std::find(last, end, true);
        }
    }
}

void EdgeSmoother::CopyPicture(glm::ivec2 screenSize) {
    const Gl::TargetScope scope(_copy, screenSize);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _picture);
    if (std::exchange(_pictureSize, screenSize) != screenSize) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, screenSize.x, screenSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        Gl::SampleWithoutMipmaps();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture, 0);
    }
    // One box goes around all the runs, gaps included. Runs from pixel 64 to 128 need 56 to 136,
    // cut off at the screen's edge.
    const Rect read = Rect{_chosen.min - ReadMargin, _chosen.max + ReadMargin}.Intersection({{}, Vec2(screenSize)});
    Gl::Copy(scope.Previous(), _copy, glm::ivec2(read.min), glm::ivec2(read.max));
}

}  // namespace Engine::Desktop

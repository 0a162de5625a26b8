#pragma once

#include "engine/desktop/gl.h"
#include "engine/graphics/scene_view.h"

namespace Engine::Desktop {

/// Softens ragged edges in a finished picture, where multisampling would cost too much. It works only where the
/// models are, the smallest first, and never on more than a fixed share of the screen.
class EdgeSmoother {
public:
    EdgeSmoother();

    /// On the framebuffer that is bound. Returns the number of draw calls.
    int Draw(const SceneView& view, glm::ivec2 screenSize);

private:
    void ChooseTiles(const SceneView& view, glm::ivec2 screenSize);
    /// Copies only what the chosen tiles read.
    void CopyPicture(glm::ivec2 screenSize);

    Gl::Program _program{"smooth_edges"};
    Gl::VertexArray _layout;
    Gl::Buffer _buffer;
    Gl::Framebuffer _copy;
    Gl::Texture _picture;
    glm::ivec2 _pictureSize;
    std::vector<Rect> _models;    // in tiles, kept from frame to frame so that choosing allocates nothing
    std::vector<char> _isChosen;  // for each tile
    Rect _chosen;                 // around the chosen tiles, in pixels
    std::vector<Vec2> _corners;   // in pixels, six for each run of tiles
};

}  // namespace Engine::Desktop

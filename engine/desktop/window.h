#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace Engine::Desktop {

/// A resizable window with a current OpenGL ES 3 context. The constructor throws one line that says what is missing.
class Window {
public:
    enum class Mode { OnScreen, OffScreen };

    /// The smallest that the layouts take.
    static constexpr glm::ivec2 MinimumSize{320, 180};

    Window(const std::string& title, glm::ivec2 size, Mode mode = Mode::OnScreen);
    Window(const Window&) = delete;
    ~Window();

    glm::ivec2 PixelSize() const;
    /// 0 when the display does not say.
    float Dpi() const;
    void Present() const;
    SDL_Window* Handle() const { return _window; }

private:
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace Engine::Desktop

#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace Engine::Desktop {

/// RGBA pixels with premultiplied alpha, in rows from the top.
struct Bitmap {
    glm::ivec2 size;
    std::vector<glm::u8vec4> pixels;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size) : size(size), pixels(static_cast<size_t>(size.x) * size.y) {}

    glm::u8vec4& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    const glm::u8vec4& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

    /// Draws an SVG at about `size`, or loads a PNG and halves it down towards `size`. Throws when it cannot.
    static Bitmap Load(const std::filesystem::path& file, glm::ivec2 size);
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace Engine::Desktop

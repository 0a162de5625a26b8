#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine::Ui {

/// A picture, by its file: as cheap to copy and compare as a pointer, and possibly empty.
///
/// An SVG's `width` and `height` are its size in canvas units. With `data-slice="N"` on its root, a border of N units
/// keeps its size when the picture is stretched.
class Sprite {
public:
    Sprite() = default;
    /// "icons/icon-aim" is content/sprites/icons/icon-aim.svg.
    explicit Sprite(std::string_view name);
    /// An SVG or PNG anywhere. The file is not opened until it is drawn or measured.
    static Sprite FromFile(const std::filesystem::path& file);

    /// Returns that many RGBA pixels with premultiplied alpha, in rows from the top.
    using Drawing = std::function<std::vector<glm::u8vec4>(glm::ivec2 pixelSize)>;
    /// A picture that code draws when it is first shown. All worlds share it, so `drawing` must depend on none.
    static Sprite FromDrawing(std::string_view name, Vec2 size, Drawing drawing);

    /// Empty for a picture that comes from a file.
    const Drawing& GetDrawing() const;
    const std::filesystem::path& File() const;
    /// Zero, with an error in the log, when the file cannot be read.
    Vec2 Size() const;
    float Border() const;

    explicit operator bool() const { return _source != nullptr; }
    auto operator<=>(const Sprite&) const = default;

private:
    struct Source;
    const Source& Measured() const;

    Source* _source = nullptr;
};

}  // namespace Engine::Ui

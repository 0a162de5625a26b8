/*
 * Hands out sprites as pointers into one shared table of sources, keyed by path. FromFile just
 * enters the path; the file is read when Size or Border first asks, through Measured, and a
 * once-flag in each source lets several threads ask at the same time. FromDrawing uses up that
 * same flag, so Measured does not look for a file behind a drawing.
 */
#include "engine/ui/sprite.h"

#include <map>
#include <mutex>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace Engine::Ui {
namespace {

float RootAttribute(const std::string& svg, std::string_view name) {
    // The leading space keeps "width" from matching inside "stroke-width".
    const size_t root = svg.find("<svg"), found = svg.find(fmt::format(" {}=\"", name), root);
    // The 3 skips the space, the equals sign and the quote; strtof then stops at the first
    // character that is no number, so "24px" gives 24. An attribute that is absent, or found after
    // the root tag's end, gives 0.
    return found < svg.find('>', root) ? std::strtof(svg.c_str() + found + name.size() + 3, nullptr) : 0;
}

Vec2 PngSize(const std::string& png) {
    const auto number = [&](size_t at) {
        // Bytes 1 and 0 make 256. The at calls throw for a file of fewer than 24 bytes instead of
        // reading past its end.
        return static_cast<uint8_t>(png.at(at)) << 8 | static_cast<uint8_t>(png.at(at + 1));
    };
    return {number(18), number(22)};  // the low halves of the header's two big-endian words
}

}  // namespace

struct Sprite::Source {
    std::filesystem::path file;
    std::once_flag measured;
    Vec2 size;
    float border = 0;
    Drawing drawing;
};

Sprite::Sprite(std::string_view name) : Sprite(FromFile(ContentFiles::Path(fmt::format("sprites/{}.svg", name)))) {}

Sprite Sprite::FromFile(const std::filesystem::path& file) {
    // What a file holds is the same for every world.
    static std::mutex mutex;
    // A map keeps its entries in place when others are added, and none is removed here, so the raw
    // pointers in sprites stay valid.
    static std::map<std::string, Source> sources;

    const std::lock_guard lock(mutex);
    const auto [entry, isNew] = sources.try_emplace(file.native());
    if (isNew) entry->second.file = file;
    Sprite sprite;
    sprite._source = &entry->second;
    return sprite;
}

Sprite Sprite::FromDrawing(std::string_view name, Vec2 size, Drawing drawing) {
    const Sprite sprite = FromFile(fmt::format("drawing:{}", name));
    // The first call for a name wins: later ones get its size and drawing, and their own are
    // ignored.
    std::call_once(sprite._source->measured, [&] {
        sprite._source->size = size;
        sprite._source->drawing = std::move(drawing);
    });
    return sprite;
}

const Sprite::Drawing& Sprite::GetDrawing() const {
    static const Drawing none;
    return _source ? _source->drawing : none;
}

const std::filesystem::path& Sprite::File() const {
    static const std::filesystem::path none;
    return _source ? _source->file : none;
}

Vec2 Sprite::Size() const {
    return _source ? Measured().size : Vec2();
}

float Sprite::Border() const {
    return _source ? Measured().border : 0;
}

const Sprite::Source& Sprite::Measured() const {
    std::call_once(_source->measured, [&source = *_source] {
        Log::Guarded([&] {
            const std::optional<std::string> bytes = Files::Read(source.file);
            // This still counts as measured, so a missing file is reported once, keeps size zero
            // and is not tried again.
            if (!bytes) return Log::Error("Missing sprite {}", source.file.string());
            if (source.file.extension() == ".png") {
                source.size = PngSize(*bytes);
            } else {
                source.size = {RootAttribute(*bytes, "width"), RootAttribute(*bytes, "height")};
                source.border = RootAttribute(*bytes, "data-slice");
            }
        });
    });
    return *_source;
}

}  // namespace Engine::Ui

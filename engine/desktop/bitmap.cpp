/*
 * Loads pictures into premultiplied RGBA bitmaps near a wanted size, and writes bitmaps out as
 * PNG. Load decodes through SDL_image, converts whatever comes back to one byte layout, multiplies
 * colour by alpha, then halves the result while it is well over the wanted size. Failures on both
 * paths end in Checked, which turns a null surface into an exception with SDL's message.
 */
#include "engine/desktop/bitmap.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace Engine::Desktop {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface Checked(SDL_Surface* surface, const std::filesystem::path& file) {
    if (!surface) throw std::runtime_error(fmt::format("Cannot use the picture {}: {}", file.string(), SDL_GetError()));
    return {surface, SDL_FreeSurface};
}

// The size matters to an SVG only. A null result goes on to Checked, which reports it.
SDL_Surface* Decode(const std::filesystem::path& file, glm::ivec2 size) {
    if (file.extension() != ".svg") return IMG_Load(file.c_str());
    SDL_RWops* const stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) return nullptr;
    SDL_Surface* const surface = IMG_LoadSizedSVG_RW(stream, size.x, size.y);
    SDL_RWclose(stream);
    return surface;
}

Bitmap Halved(const Bitmap& source) {
    Bitmap half(source.size / 2);
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            // Starting at 2 rounds the division by 4 to the nearest value: 1, 1, 1 and 0 give 5 /
            // 4 = 1 rather than 0.
            glm::ivec4 sum(2);
            for (int i = 0; i < 4; ++i) sum += glm::ivec4(source.At(2 * x + i % 2, 2 * y + i / 2));
            half.At(x, y) = sum / 4;
        }
    }
    return half;
}

}  // namespace

// Halving needs both sides to be over one and a half times the wanted ones: for 256 by 256, a 1024
// square goes to 512, still over 384, then to 256.
Bitmap Bitmap::Load(const std::filesystem::path& file, glm::ivec2 size) {
    const Surface decoded = Checked(Decode(file, size), file);
    const Surface rgba = Checked(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), file);
    Bitmap bitmap({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found by pitch, as SDL may pad them beyond four bytes a pixel.
        const uint8_t* pixel = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, pixel += 4) {
            const int alpha = pixel[3];
            bitmap.At(x, y) = {pixel[0] * alpha / 255, pixel[1] * alpha / 255, pixel[2] * alpha / 255, alpha};
        }
    }
    while (bitmap.size.x > size.x * 3 / 2 && bitmap.size.y > size.y * 3 / 2) bitmap = Halved(bitmap);
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels, so freeing it leaves them alone.
    const Surface surface = Checked(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<glm::u8vec4*>(pixels.data()), size.x,
                                                                       size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
                                    file);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) Checked(nullptr, file);
}

}  // namespace Engine::Desktop

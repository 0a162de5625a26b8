/*
 * Makes a texture on first use and afterwards returns the name kept in the map. A new one starts
 * as a white pixel, which a bitmap from a file or a picture painted by a shader replaces. Both
 * work on the texture bound in Find, which must stay bound until the mipmaps are made.
 */
#include "engine/desktop/scene/gpu_textures.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/desktop/bitmap.h"

namespace Engine::Desktop {
namespace {

void Allocate(glm::ivec2 size, const void* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Load(const Texture& texture) {
    Bitmap bitmap = Bitmap::Load(ContentFiles::Path(texture.file), {texture.width, texture.height});
    // Bitmaps start with the top row and textures with the bottom one. Of 5 rows, 0 trades with 4
    // and 1 with 3, and row 2 stays.
    for (int y = 0; y < bitmap.size.y / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y + 1), &bitmap.At(0, bitmap.size.y - 1 - y));
    Allocate(bitmap.size, bitmap.pixels.data());
}

void Paint(const Texture& texture, GLuint name) {
    const Gl::Program program("shaders/screen.vert", texture.file);
    const Gl::Framebuffer framebuffer;
    // A core profile does not draw without a vertex array, even when there are no attributes to
    // read.
    const Gl::VertexArray noVertices;
    const Gl::TargetScope scope(framebuffer, {texture.width, texture.height});
    Allocate({texture.width, texture.height}, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    glUseProgram(program);
    glBindVertexArray(noVertices);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

GLuint GpuTextures::Find(const Texture& texture) {
    // The entry stays even if making the picture fails, so a missing file is tried only once.
    const auto [entry, isNew] = _textures.try_emplace(texture);
    const GLuint name = entry->second;
    if (!isNew) return name;

    glBindTexture(GL_TEXTURE_2D, name);
    const uint32_t white = 0xFFFFFFFF;
    Allocate({1, 1}, &white);
    if (!texture.file.empty())
        Log::Guarded([&] { texture.file.ends_with(".frag") ? Paint(texture, name) : Load(texture); });
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    Gl::IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    return name;
}

}  // namespace Engine::Desktop

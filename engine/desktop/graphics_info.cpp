/*
 * Describes the graphics hardware to the engine by querying the current OpenGL ES context. Limits
 * and names are read directly, some features follow from the version, and the optional texture
 * formats from the extensions. The context must be current before the call, as each answer comes
 * from it.
 */
#include "engine/desktop/graphics_info.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace Engine::Desktop {
namespace {

// glGetString returns null on an error, which becomes an empty text here.
std::string Text(GLenum name) {
    const auto* const text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

int Integer(GLenum name) {
    // A failed query leaves the variable untouched, so it reads as 0.
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

bool Has(const char* extension) {
    return SDL_GL_ExtensionSupported(extension);
}

}  // namespace

SystemInfo::Graphics QueryGraphicsInfo() {
    using Texture = SystemInfo::TextureFormat;
    using Target = SystemInfo::RenderTextureFormat;
    // Makes one comparable number: ES 3.2 gives 3 * 10 + 2 = 32, which passes both the 31 and the
    // 32 checks below, while ES 3.0 gives 30 and passes neither.
    const int version = Integer(GL_MAJOR_VERSION) * 10 + Integer(GL_MINOR_VERSION);

    // Whatever is not asked for here is part of every ES 3.0.
    SystemInfo::Graphics info{
        .deviceName = Text(GL_RENDERER),
        .deviceType = "OpenGLES3",
        .deviceVendor = Text(GL_VENDOR),
        .deviceVersion = Text(GL_VERSION),
        .shaderLevel = version,
        .maxTextureSize = Integer(GL_MAX_TEXTURE_SIZE),
        .maxCubemapSize = Integer(GL_MAX_CUBE_MAP_TEXTURE_SIZE),
        .renderTargetCount = Integer(GL_MAX_DRAW_BUFFERS),
        .supportsInstancing = true,
        .supportsShadows = true,
        .supports2DArrayTextures = true,
        .supports3DTextures = true,
        .supports3DRenderTextures = true,
        .supportsComputeShaders = version >= 31,
        .supportsCubemapArrayTextures = version >= 32,
        .supportsSeparatedRenderTargetsBlend = version >= 32,
        .textureFormats = {Texture::R8, Texture::RGB24, Texture::RGBA32, Texture::RGB565, Texture::RGBAHalf,
                           Texture::RGBAFloat, Texture::ETC2_RGB, Texture::ETC2_RGBA8},
        .renderTextureFormats = {Target::RGBA32, Target::Depth, Target::Shadowmap, Target::RGB565, Target::R8}};

    if (Has("GL_KHR_texture_compression_astc_ldr")) info.textureFormats.push_back(Texture::ASTC_4x4);
    if (Has("GL_EXT_texture_compression_s3tc")) {
        info.textureFormats.insert(info.textureFormats.end(), {Texture::DXT1, Texture::DXT5});
    }
    // ES 3.0 can sample half and full float textures, which are therefore listed above, but
    // drawing into them takes this extension.
    if (Has("GL_EXT_color_buffer_float")) {
        info.renderTextureFormats.insert(info.renderTextureFormats.end(), {Target::RGBAHalf, Target::RGBAFloat});
    }
    return info;
}

}  // namespace Engine::Desktop

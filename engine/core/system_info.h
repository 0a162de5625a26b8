#pragma once

#include <string>
#include <vector>

/// What the machine says of itself.
namespace Engine::SystemInfo {

std::string DeviceModel();
std::string OperatingSystem();
int MemoryMegabytes();
int ProcessorCount();
/// 0 when the system does not tell.
int ProcessorMegahertz();
std::string ProcessorType();

enum class TextureFormat { R8, RGB24, RGBA32, RGB565, RGBAHalf, RGBAFloat, ETC2_RGB, ETC2_RGBA8, ASTC_4x4, DXT1, DXT5 };
enum class RenderTextureFormat { RGBA32, Depth, Shadowmap, RGB565, R8, RGBAHalf, RGBAFloat };

/// The names of an enumeration's values, which count up from 0.
std::vector<std::string_view> NamesOf(TextureFormat);
std::vector<std::string_view> NamesOf(RenderTextureFormat);

/// The graphics device. The host fills it in; a world without a window has none, and it stays blank.
struct Graphics {
    std::string deviceName;
    std::string deviceType = "Null";
    std::string deviceVendor;
    std::string deviceVersion;
    int memoryMegabytes = 0;  ///< 0 when the driver does not tell
    int shaderLevel = 0;      ///< the shading language's version times ten
    int maxTextureSize = 0;
    int maxCubemapSize = 0;
    int renderTargetCount = 0;
    bool isMultiThreaded = false;
    bool supportsInstancing = false;
    bool supportsShadows = false;
    bool supports2DArrayTextures = false;
    bool supports3DTextures = false;
    bool supports3DRenderTextures = false;
    bool supportsComputeShaders = false;
    bool supportsCubemapArrayTextures = false;
    bool supportsSeparatedRenderTargetsBlend = false;
    std::vector<TextureFormat> textureFormats;
    std::vector<RenderTextureFormat> renderTextureFormats;

    static Graphics& Get();
};

}  // namespace Engine::SystemInfo

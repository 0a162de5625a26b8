/*
 * Answers questions about the machine from `uname`, `sysconf`, `/proc/cpuinfo` and `/sys`, reading
 * them anew at each call. A text source that cannot be read yields an empty string, which the
 * device model and processor type replace with the kernel's machine name. The graphics facts are
 * state of the current world instead.
 */
#include "engine/core/system_info.h"

#include <cstdlib>
#include <fstream>

#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/world.h"

namespace Engine::SystemInfo {
namespace {

utsname Kernel() {
    utsname names{};
    uname(&names);
    return names;
}

/// The value of the first processor's line "key : value".
std::string ProcessorFact(std::string_view key) {
    std::ifstream file("/proc/cpuinfo");
    for (std::string line; std::getline(file, line);) {
        // With the key "cpu MHz", a line that ends in ": 2400.000" gives "2400.000": the offset of
        // 2 skips the colon and the space.
        const size_t colon = line.find(": ");
        if (line.starts_with(key) && colon != line.npos) return line.substr(colon + 2);
    }
    return "";
}

}  // namespace

std::string DeviceModel() {
    std::string model;
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? Kernel().machine : model;
}

std::string OperatingSystem() {
    const utsname kernel = Kernel();
    return std::string(kernel.sysname) + ' ' + kernel.release;
}

int MemoryMegabytes() {
    // The multiplication comes before the shift: 2097152 pages of 4096 bytes give 8192.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

int ProcessorCount() {
    return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
}

int ProcessorMegahertz() {
    // `atoi` drops the fraction and turns an empty string into 0.
    return std::atoi(ProcessorFact("cpu MHz").c_str());
}

std::string ProcessorType() {
    const std::string name = ProcessorFact("model name");
    return name.empty() ? Kernel().machine : name;
}

std::vector<std::string_view> NamesOf(TextureFormat) {
    // The order must follow the enumeration, as a value's number is its index here.
    return {"R8",       "RGB24",      "RGBA32",   "RGB565", "RGBAHalf", "RGBAFloat",
            "ETC2_RGB", "ETC2_RGBA8", "ASTC_4x4", "DXT1",   "DXT5"};
}

std::vector<std::string_view> NamesOf(RenderTextureFormat) {
    return {"RGBA32", "Depth", "Shadowmap", "RGB565", "R8", "RGBAHalf", "RGBAFloat"};
}

Graphics& Graphics::Get() {
    return WorldState<Graphics>();
}

}  // namespace Engine::SystemInfo

#include "tests/support/unreadable_file.h"

#include <cstring>
#include <stdexcept>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Testing {
namespace {

using Capabilities = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;
static_assert(sizeof(Capabilities) == sizeof(std::array<uint32_t, 6>));

// A thread id of 0 is the calling thread: the kernel keeps capabilities for each thread.
__user_cap_header_struct Header() {
    return {_LINUX_CAPABILITY_VERSION_3, 0};
}

void Apply(const Capabilities& capabilities) {
    __user_cap_header_struct header = Header();
    if (syscall(SYS_capset, &header, capabilities.data()) != 0) throw std::runtime_error("capset failed");
}

}  // namespace

UnreadableFile::UnreadableFile(std::filesystem::path path)
    : _path(std::move(path)), _mode(std::filesystem::status(_path).permissions()) {
    Capabilities capabilities{};
    __user_cap_header_struct header = Header();
    if (syscall(SYS_capget, &header, capabilities.data()) != 0) throw std::runtime_error("capget failed");
    std::memcpy(_capabilities.data(), capabilities.data(), sizeof capabilities);

    constexpr uint32_t overrides = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;
    capabilities[0].effective &= ~overrides;
    Apply(capabilities);
    std::filesystem::permissions(_path, std::filesystem::perms::none);
}

UnreadableFile::~UnreadableFile() {
    std::error_code gone;  // a reader that moved it is what the test is there to catch
    std::filesystem::permissions(_path, _mode, gone);
    Capabilities capabilities{};
    std::memcpy(capabilities.data(), _capabilities.data(), sizeof capabilities);
    Apply(capabilities);
}

}  // namespace Testing

#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

namespace Testing {

/// While it lives, the calling thread cannot open the file, which stays in its place as it was: its mode lets nobody
/// read it, and the thread gives up the capabilities by which root reads any file. Other threads are not affected, so
/// that the test's own tools (a sanitizer's among them) go on working.
class UnreadableFile {
public:
    explicit UnreadableFile(std::filesystem::path path);
    UnreadableFile(const UnreadableFile&) = delete;
    ~UnreadableFile();

private:
    std::filesystem::path _path;
    std::filesystem::perms _mode;
    std::array<uint32_t, 6> _capabilities{};  // as the kernel gives them: effective, permitted, inheritable, twice
};

}  // namespace Testing

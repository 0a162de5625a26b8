/*
 * Wraps POSIX calls for reading, replacing and renaming whole files, and finds the program's
 * folders. Descriptors close themselves when their scope ends, also when an exception passes
 * through. Failed calls are turned into exceptions from `errno`, except where a failure has a
 * meaning of its own, such as a missing file or a name already taken.
 */
#include "engine/core/files.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Engine::Files {
namespace {

[[noreturn]] void Fail(const char* action, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), std::string("Cannot ") + action + " " + path.string());
}

struct Descriptor {
    int number;

    ~Descriptor() {
        if (number >= 0) close(number);
    }
};

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& path) {
    const Descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.number < 0 && errno == ENOENT) return std::nullopt;
    if (file.number < 0) Fail("open", path);

    std::string bytes;
    char block[16384];
    // A count of 0 is the end of the file and ends the loop. A negative count enters it, where an
    // interrupted read is tried again.
    while (const ssize_t count = read(file.number, block, sizeof block)) {
        if (count > 0) {
            bytes.append(block, count);
        } else if (errno != EINTR) {
            Fail("read", path);
        }
    }
    return bytes;
}

void WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    // The temporary file lies beside the target because a rename cannot cross file systems.
    // `mkostemp` writes the unique name over the X's in place.
    std::string temporary = path.string() + ".XXXXXX";
    const Descriptor file{mkostemp(temporary.data(), O_CLOEXEC)};  // created with mode 0600
    if (file.number < 0) Fail("write", path);
    try {
        while (!bytes.empty()) {
            // A write may take only part of the bytes, so what was taken is cut off the front and
            // the rest is tried again.
            const ssize_t count = write(file.number, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) Fail("write", path);
            if (count > 0) bytes.remove_prefix(count);
        }
        // The content must reach the disk before the rename. Otherwise a power cut could leave the
        // new name on incomplete content.
        if (fsync(file.number) != 0 || rename(temporary.c_str(), path.c_str()) != 0) Fail("write", path);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    // The new name lives in the folder, which is synced too, so that a power cut cannot undo the write. Some file
    // systems cannot sync a folder; the content is in place all the same.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const Descriptor directory{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (directory.number >= 0) static_cast<void>(fsync(directory.number) == 0);
}

std::filesystem::path SetAside(const std::filesystem::path& path) {
    for (int attempt = 1;; ++attempt) {
        std::filesystem::path aside = path;
        aside += attempt == 1 ? ".damaged" : ".damaged-" + std::to_string(attempt);
        // The check for an existing file and the move are one step, so a file created in between
        // is not replaced. `EEXIST` leads on to the next name.
        int moved = renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
        if (moved != 0 && errno == EINVAL) {  // a file system that cannot refuse to replace: a new link cannot
            moved = link(path.c_str(), aside.c_str());
            if (moved == 0) unlink(path.c_str());
        }
        if (moved == 0) return aside;
        if (errno != EEXIST) Fail("set aside", path);
    }
}

std::filesystem::path ProgramFolder() {
    // On Linux this link names the running executable, whatever the working directory is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path DefaultDataFolder() {
    // An empty variable counts as unset. Without `HOME` as well, the path is relative to the
    // working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "aerovant";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/aerovant";
}

}  // namespace Engine::Files

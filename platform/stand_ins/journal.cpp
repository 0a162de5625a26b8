#include "platform/stand_ins/journal.h"

#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/application.h"

namespace Platform {

namespace fs = std::filesystem;

Journal::Journal(std::string_view name) {
    const fs::path& dataFolder = Engine::Application::Get().DataFolder();
    if (!dataFolder.empty()) _path = dataFolder / "journals" / (std::string(name) + ".jsonl");
}

void Journal::Append(std::string event, Fields fields) {
    if (_path.empty()) return;
    const std::string line =
        Engine::Json::ToText(Entry{std::time(nullptr), std::move(event), std::move(fields)}) + '\n';
    if (line.size() > MaxFileSize) return;

    const std::lock_guard lock(_mutex);
    std::error_code error;
    if (fs::create_directories(_path.parent_path(), error)) {
        fs::permissions(_path.parent_path(), fs::perms::owner_all, error);
    }
    if (const auto size = fs::file_size(_path, error); !error && size + line.size() > MaxFileSize) {
        fs::rename(_path, _path.string() + ".1", error);
    }
    AppendWhole(line);
}

// A line cut short by a full disk is taken back, so that the next one does not run into it.
void Journal::AppendWhole(std::string_view line) const {
    const int file = open(_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) return;
    struct stat before {};
    if (fstat(file, &before) == 0) {
        std::string_view rest = line;
        while (!rest.empty()) {
            const ssize_t count = write(file, rest.data(), rest.size());
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) break;
            rest.remove_prefix(count);
        }
        if (!rest.empty()) static_cast<void>(ftruncate(file, before.st_size) == 0);  // if that fails, so be it
    }
    close(file);
}

}  // namespace Platform

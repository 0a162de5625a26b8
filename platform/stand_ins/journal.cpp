#include "platform/stand_ins/journal.h"

#include <ctime>
#include <fstream>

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
    std::ofstream(_path, std::ios::app) << line;
}

}  // namespace Platform

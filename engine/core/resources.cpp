/*
 * Reads content files from disk and makes registered assets on demand, once per world. Entries are
 * keyed by path and type together, so one path can serve several types.
 */
#include "engine/core/resources.h"

#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/world.h"

namespace Engine {

std::filesystem::path ContentFiles::Path(std::string_view name) {
    // C++ initialises a local static once, even when several threads arrive together.
    static const std::filesystem::path folder = Files::ProgramFolder().parent_path() / "content";
    return folder / name;
}

std::string ContentFiles::Read(std::string_view name) {
    std::optional<std::string> bytes = Files::Read(Path(name));
    if (!bytes) throw std::runtime_error("Missing content file " + Path(name).string());
    return std::move(*bytes);
}

Resources& Resources::Get() {
    return WorldState<Resources>();
}

void* Resources::Load(const std::string& path, std::type_index type) {
    const auto found = _entries.find({path, type});
    if (found == _entries.end()) return nullptr;
    Entry& entry = found->second;
    // Stored only after make returns, so if it throws the entry stays empty and the next Load
    // tries again.
    if (!entry.asset) entry.asset = entry.make();
    return entry.asset.get();
}

}  // namespace Engine

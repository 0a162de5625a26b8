#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file input and output. Failures throw `std::system_error`, naming the file.
namespace Engine::Files {

/// Nothing when the file does not exist.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file in one step, so that a failed write leaves the old content, and syncs it to the disk. Only its
/// owner can read it.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Moves a file that cannot be used out of the way, to the first free name of `<name>.damaged`, `<name>.damaged-2`,
/// and so on, and gives the new name. It never replaces another file.
std::filesystem::path SetAside(const std::filesystem::path& path);

/// The folder of the running program.
std::filesystem::path ProgramFolder();

/// Where the programs keep their data unless told otherwise.
std::filesystem::path DefaultDataFolder();

}  // namespace Engine::Files

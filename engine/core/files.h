#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole-file input and output. Failures throw `std::system_error`, naming the file.
namespace Engine::Files {

/// Nothing when the file does not exist.
std::optional<std::string> Read(const std::filesystem::path& path);

/// What reading a file that the program keeps gave. A file that cannot be read (no descriptor left, no access, a
/// failing disk) may well be sound: only one whose content is damaged may be set aside, and neither may be written over
/// with what the program makes up without it.
template <class T>
struct Stored {
    enum class State { Missing, Read, Unreadable, Damaged };

    State state = State::Missing;
    std::optional<T> value;  ///< when read
    std::error_code error;   ///< when unreadable
    std::string failure;     ///< when unreadable or damaged: why, naming the file
};

/// Reads a kept file and hands its bytes to `parse`, whose every exception means that they are damaged.
template <class T>
Stored<T> ReadStored(const std::filesystem::path& path, const std::function<T(std::string_view)>& parse) {
    using State = typename Stored<T>::State;
    std::optional<std::string> bytes;
    try {
        bytes = Read(path);
    } catch (const std::system_error& error) {
        return {.state = State::Unreadable, .error = error.code(), .failure = error.what()};
    }
    if (!bytes) return {};
    try {
        return {.state = State::Read, .value = parse(*bytes)};
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& error) {
        return {.state = State::Damaged, .failure = path.string() + " is damaged: " + error.what()};
    }
}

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

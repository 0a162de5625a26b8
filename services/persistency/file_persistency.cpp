/*
 * Stores objects as text files in two separate steps: the serializer converts between text and a
 * JSON tree, and the file functions move the text to and from disk. Callbacks from the typed
 * `Read` and `Write` templates fill or consume the tree, so nothing here knows the object's type.
 * `PathOf` checks each name before a file is touched.
 */
#include "services/persistency/file_persistency.h"

#include <variant>

#include "engine/core/files.h"
#include "engine/core/json_library.h"
#include "platform/base64.h"

namespace Brakken::Persistency {

void ReadJson(const JsonValue& json, Bytes& bytes) {
    std::optional<std::string> decoded = Platform::Base64::Decode(Engine::Json::ReadText(json));
    if (!decoded) throw Engine::Json::Error("Expected Base64 text in JSON");
    // Assigned only after decoding succeeded, so a failure leaves the old bytes in place.
    bytes.data = std::move(*decoded);
}

void WriteJson(JsonValue& json, const Bytes& bytes) {
    json = Platform::Base64::Encode(bytes.data);
}

void Json::JsonSerializer::DeserializeObject(std::string_view text, const Reader& read) const {
    Engine::Json::WithParsed(text, read);
}

std::string Json::JsonSerializer::SerializeObject(const Writer& write) const {
    JsonValue json;
    write(json);
    // Invalid UTF-8 is replaced instead of throwing, which would alter raw binary data; `Bytes`
    // avoids that through Base64.
    return json.dump(_settings.indentation, ' ', false, JsonValue::error_handler_t::replace);
}

void FilePersistency::ReadFile(const std::optional<std::string>& name, const ISerializer::Reader& read) const {
    const std::filesystem::path path = PathOf(name);
    // The result travels through `read`, so the stored value is a mere placeholder. For a missing
    // file neither check below throws, and the caller's object stays empty.
    const auto stored = Engine::Files::ReadStored<std::monostate>(path, [&](std::string_view text) {
        _serializer->DeserializeObject(text, read);
        return std::monostate();
    });
    using State = decltype(stored)::State;
    // The message is all that the player sees of it, so it says which file to look at.
    if (stored.state == State::Unreadable) throw std::system_error(stored.error, "Cannot read " + path.string());
    if (stored.state == State::Damaged) throw Engine::Json::Error(stored.failure);
}

void FilePersistency::WriteFile(const std::optional<std::string>& name, const ISerializer::Writer& write) const {
    Engine::Files::WriteAtomically(PathOf(name), _serializer->SerializeObject(write));
}

std::filesystem::path FilePersistency::PathOf(const std::optional<std::string>& name) const {
    if (!name) return _filepath;
    const std::filesystem::path relative = *name;
    // Joining an absolute path would discard the base folder, and system calls would cut the name
    // at a null character. Whole components are compared: "a..b" passes, but "a/../b" is refused
    // although it would stay inside.
    if (name->empty() || name->find('\0') != name->npos || relative.is_absolute() ||
        std::count(relative.begin(), relative.end(), "..")) {
        throw std::invalid_argument("The name \"" + *name + "\" does not lie inside the base folder");
    }
    return _filepath / relative;
}

}  // namespace Brakken::Persistency

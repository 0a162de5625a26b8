#include "platform/preferences.h"

#include <mutex>

#include "engine/core/application.h"
#include "engine/core/background.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Platform {
namespace {

using Values = std::map<std::string, KeyValueStore::Value>;

struct Document {
    std::map<std::string, int> integers;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> texts;

    JSON_FIELDS(integers, floats, texts)
};

std::string Encode(const Values& values) {
    Document document;
    for (const auto& [key, value] : values) {
        if (const auto* integer = std::get_if<int>(&value)) document.integers[key] = *integer;
        if (const auto* number = std::get_if<float>(&value)) document.floats[key] = *number;
        if (const auto* text = std::get_if<std::string>(&value)) document.texts[key] = *text;
    }
    return Engine::Json::ToText(document);
}

Values Decode(std::string_view text) {
    const auto document = Engine::Json::Parse<Document>(text);
    Values values(document.integers.begin(), document.integers.end());
    values.insert(document.floats.begin(), document.floats.end());
    values.insert(document.texts.begin(), document.texts.end());
    return values;
}

}  // namespace

/// Shared with the saves that are still queued, which never replace a later revision.
class KeyValueStore::File {
public:
    explicit File(std::filesystem::path path) : _path(std::move(path)) {}

    Values Read() const {
        try {
            const std::optional<std::string> text = Engine::Files::Read(_path);
            return text ? Decode(*text) : Values();
        } catch (const std::exception& error) {
            try {
                const std::filesystem::path aside = Engine::Files::SetAside(_path);
                Engine::Log::Error("{} cannot be read and is set aside as {}: {}", _path.string(), aside.string(),
                                   error.what());
            } catch (const std::system_error& stuck) {
                Engine::Log::Error("{} cannot be read ({}), nor set aside: {}", _path.string(), error.what(),
                                   stuck.what());
            }
            return {};
        }
    }

    void Write(const Values& values, uint64_t revision) {
        const std::lock_guard lock(_mutex);
        if (revision <= _writtenRevision) return;
        std::filesystem::create_directories(_path.parent_path());
        Engine::Files::WriteAtomically(_path, Encode(values));
        _writtenRevision = revision;
    }

private:
    const std::filesystem::path _path;
    std::mutex _mutex;
    uint64_t _writtenRevision = 0;
};

KeyValueStore::KeyValueStore(std::string_view fileName) {
    const std::filesystem::path& folder = Engine::Application::Get().DataFolder();
    if (folder.empty()) return;
    _file = std::make_shared<File>(folder / fileName);
    _values = _file->Read();
}

KeyValueStore::~KeyValueStore() {
    if (_file) Engine::Log::Guarded([this] { _file->Write(_values, _revision); });
}

template <class T>
T KeyValueStore::Get(const std::string& key, T fallback) const {
    const auto found = _values.find(key);
    const T* const value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int KeyValueStore::GetInt(const std::string& key, int fallback) const {
    return Get(key, fallback);
}

float KeyValueStore::GetFloat(const std::string& key, float fallback) const {
    return Get(key, fallback);
}

std::string KeyValueStore::GetString(const std::string& key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void KeyValueStore::Set(const std::string& key, Value value) {
    if (const auto found = _values.find(key); found != _values.end() && found->second == value) return;
    _values[key] = std::move(value);
    ++_revision;
}

void KeyValueStore::DeleteKey(const std::string& key) {
    _revision += _values.erase(key);
}

void KeyValueStore::DeleteAll() {
    _values.clear();
    ++_revision;
}

void KeyValueStore::Save() {
    if (!_file) return;
    Engine::RunInBackground([file = _file, values = _values, revision = _revision] { file->Write(values, revision); });
}

KeyValueStore& Preferences() {
    struct State {
        KeyValueStore store{"preferences.json"};
    };
    return Engine::WorldState<State>().store;
}

KeyValueStore& ProtectedStorage() {
    struct State {
        KeyValueStore store{"protected.json"};
    };
    return Engine::WorldState<State>().store;
}

}  // namespace Platform

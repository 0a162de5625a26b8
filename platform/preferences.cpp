/*
 * Keeps typed values in memory and carries them to and from one JSON file. Lookups and changes
 * work on `_values`, and `_revision` counts the changes. A save hands a copy of both to `File`,
 * which the store shares with its queued saves and which drops a copy that is not newer than the
 * last one written. While `_unread` is set nothing is written, and lookups and changes first try
 * the file again.
 */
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

// One map for each kind, so that a value comes back as the kind it was: 1 goes to `integers` and
// 1.0f to `floats`.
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

// `insert` keeps a key that is there already, so if a text holds one key under two kinds, the
// integer wins over the float, and either over the text.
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

    /// Nothing when the file cannot be read now: it is left as it is, and `failure` says why.
    std::optional<Values> Read(std::string& failure) const {
        using State = Engine::Files::Stored<Values>::State;
        Engine::Files::Stored<Values> stored = Engine::Files::ReadStored<Values>(_path, Decode);
        if (stored.state == State::Unreadable) {
            failure = std::move(stored.failure);
            return std::nullopt;
        }
        // Moved away before the store starts empty, since the next write would replace it. If that
        // fails, the store starts empty all the same.
        if (stored.state == State::Damaged) {
            try {
                const std::filesystem::path aside = Engine::Files::SetAside(_path);
                Engine::Log::Error("{}, and is set aside as {}", stored.failure, aside.string());
            } catch (const std::system_error& stuck) {
                Engine::Log::Error("{}, and cannot be set aside: {}", stored.failure, stuck.what());
            }
        }
        return std::move(stored.value).value_or(Values());
    }

    void Write(const Values& values, uint64_t revision) {
        const std::lock_guard lock(_mutex);
        // Saves may arrive out of order: once revision 5 is written, a queued 3 is dropped.
        // Revision 0 is never written, so a store without changes leaves its file alone.
        if (revision <= _writtenRevision) return;
        std::filesystem::create_directories(_path.parent_path());
        Engine::Files::WriteAtomically(_path, Encode(values));
        // Set only after the write, so that one that throws leaves this revision open to a later
        // save.
        _writtenRevision = revision;
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    const std::filesystem::path _path;
    std::mutex _mutex;
    uint64_t _writtenRevision = 0;
};

KeyValueStore::KeyValueStore(std::string_view fileName) {
    const std::filesystem::path& folder = Engine::Application::Get().DataFolder();
    // `_file` stays null, and the values then live in memory only.
    if (folder.empty()) return;
    _file = std::make_shared<File>(folder / fileName);
    std::string failure;
    if (std::optional<Values> values = _file->Read(failure)) {
        _values = std::move(*values);
    } else {
        _unread = true;
        Engine::Log::Error("{}. It is left as it is, and this run saves nothing over it", failure);
    }
}

KeyValueStore::~KeyValueStore() {
    if (!_file) return;
    if (_unread) {
        if (_revision > 0) Engine::Log::Warning("What this run changed in {} is not saved", _file->Path().string());
        return;
    }
    Engine::Log::Guarded([this] { _file->Write(_values, _revision); });
}

// Values that this run has set or deleted were chosen without the file's, so that laying them over the file could
// replace what it holds (such as an installation's id) with what was made up in its absence.
void KeyValueStore::ReadAgain() const {
    if (!_unread || _revision > 0) return;
    std::string failure;
    if (std::optional<Values> values = _file->Read(failure)) {
        _values = std::move(*values);
        _unread = false;
        Engine::Log::Info("{} can be read again", _file->Path().string());
    }
}

template <class T>
T KeyValueStore::Get(const std::string& key, T fallback) const {
    ReadAgain();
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

bool KeyValueStore::HasKey(const std::string& key) const {
    ReadAgain();
    return _values.contains(key);
}

void KeyValueStore::Set(const std::string& key, Value value) {
    // Comes before the change, because a raised `_revision` ends all further tries: if the file
    // can be read now, the change joins its values.
    ReadAgain();
    // Equal means of the same kind too, so 1.0f over the integer 1 is a change. An equal value
    // raises no revision and so causes no write.
    if (const auto found = _values.find(key); found != _values.end() && found->second == value) return;
    _values[key] = std::move(value);
    ++_revision;
}

void KeyValueStore::DeleteKey(const std::string& key) {
    ReadAgain();
    // `erase` returns 0 or 1, so deleting an absent key is no change.
    _revision += _values.erase(key);
}

// Nothing of the file is wanted any longer, so that it may be replaced even if it could not be read.
void KeyValueStore::DeleteAll() {
    _values.clear();
    _unread = false;
    ++_revision;
}

void KeyValueStore::Save() {
    if (!_file) return;
    ReadAgain();
    if (_unread) return;
    // The task holds copies, so the store may change or end before it runs; the shared `file`
    // lives on for it.
    Engine::RunInBackground([file = _file, values = _values, revision = _revision] { file->Write(values, revision); });
}

// This local `State` and the one in `ProtectedStorage` are different types, which keeps the two
// stores apart.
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

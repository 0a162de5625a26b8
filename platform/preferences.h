#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace Platform {

/// Integers, floats and texts by key, kept in one file that only its owner can read.
///
/// Writes stay in memory until `Save`, or until the store ends with its world. A damaged file is set aside and
/// reported. A file that cannot be read (no descriptor left, no access, a failing disk) is reported and never written
/// over in that run: until the run changes a value, every use tries it again, and after that the store keeps this
/// run's values in memory only. A key that holds another kind of value reads as the fallback.
class KeyValueStore {
public:
    using Value = std::variant<int, float, std::string>;

    /// The file lies in the data folder. A world without one keeps nothing.
    explicit KeyValueStore(std::string_view fileName);
    KeyValueStore(const KeyValueStore&) = delete;
    ~KeyValueStore();

    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, std::string fallback = "") const;
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Replaces the file in one step, off the main thread.
    void Save();

private:
    class File;

    template <class T>
    T Get(const std::string& key, T fallback) const;
    void Set(const std::string& key, Value value);
    void ReadAgain() const;

    std::shared_ptr<File> _file;
    mutable std::map<std::string, Value> _values;
    uint64_t _revision = 0;
    mutable bool _unread = false;  // the file could not be read, and must not be replaced
};

/// The current world's preference store.
KeyValueStore& Preferences();
/// The current world's store for secrets, in a file of its own so that the preferences can be shown and shared.
KeyValueStore& ProtectedStorage();

}  // namespace Platform

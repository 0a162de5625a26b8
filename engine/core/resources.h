#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace Engine {

/// The authored files that ship with the game, by their path below `content/`. Any thread may read them.
namespace ContentFiles {

std::filesystem::path Path(std::string_view name);
/// Throws when there is no such file.
std::string Read(std::string_view name);

}  // namespace ContentFiles

/// A world's authored assets by path. Each is made on first use and lives as long as the world.
class Resources {
public:
    static Resources& Get();

    /// `make` returns the asset by value.
    template <class Make>
    void Register(std::string path, Make make) {
        using T = std::invoke_result_t<Make>;
        _entries[{std::move(path), typeid(T)}] = {[make] { return std::shared_ptr<T>(new T(make())); }};
    }

    /// Null when no `T` is registered at that path.
    template <class T>
    T* Load(const std::string& path) {
        return static_cast<T*>(Load(path, typeid(T)));
    }

private:
    struct Entry {
        std::function<std::shared_ptr<void>()> make;
        std::shared_ptr<void> asset;
    };

    void* Load(const std::string& path, std::type_index type);

    std::map<std::pair<std::string, std::type_index>, Entry> _entries;
};

}  // namespace Engine

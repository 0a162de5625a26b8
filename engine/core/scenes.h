#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/object.h"

namespace Engine {

/// A group of objects that are loaded and unloaded together.
class Scene : public Tracked {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    /// False while its builder is still running.
    bool IsLoaded() const { return _isLoaded; }
    std::span<Object* const> Roots() const { return _roots; }

    Object& AddObject(std::string name);
    Object& Instantiate(const Template& source);
    /// Moves an object, with its children, to this scene's top level.
    void Adopt(Object& object);

private:
    friend class Object;
    friend class Scenes;

    std::string _name;
    std::vector<Object*> _roots;
    bool _isLoaded = false;
};

/// Fills a new scene. No hook runs until it has returned.
using SceneBuilder = std::function<void(Scene&)>;

enum class LoadMode { Single, Additive };
enum class LoadingPriority { Low, BelowNormal, Normal, High };

/// A world's scenes, and the owner of all their objects. There is always an active scene.
class Scenes {
public:
    Scenes();
    ~Scenes();

    static Scenes& Get();

    void Register(std::string name, SceneBuilder builder);

    /// A single load replaces all other scenes and becomes the active one. It completes after the new objects'
    /// `Created` and `Enabled` and before their `Start`. An unknown name throws.
    std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<AsyncOperation> UnloadAsync(const std::string& name);
    /// Loads at once. It frees objects, so no hook, handler or coroutine may call it.
    Scene& Load(const std::string& name, LoadMode mode = LoadMode::Single);

    Scene& Active() const { return *_active; }
    void SetActive(Scene& scene) { _active = &scene; }
    Scene* FindScene(std::string_view name) const;
    /// Moves the object's whole tree to a scene that no load replaces.
    void KeepAcrossLoads(Object& object) { _kept.Adopt(object.Root()); }

    /// The top-level objects of all scenes.
    std::vector<Object*> Roots() const;
    size_t ObjectCount() const { return _objects.size(); }
    /// The first active object of that name. Like `FindComponent` it searches everything: not for every frame.
    Object* FindObject(std::string_view name) const;

    /// The first `T` on an active object.
    template <class T>
    T* FindComponent() const {
        const Object* const found = FindActive([](const Object& object) { return object.Get<T>() != nullptr; });
        return found ? found->Get<T>() : nullptr;
    }

    /// At `Low` one operation finishes per frame, otherwise all that are due.
    LoadingPriority loadingPriority = LoadingPriority::Normal;

private:
    friend class Object;
    friend class Scene;
    friend class World;

    struct Pending {
        std::shared_ptr<AsyncOperation> operation;
        Action work;
    };

    std::shared_ptr<AsyncOperation> Queue(Action work);
    const SceneBuilder& BuilderOf(const std::string& name) const;
    Object* FindActive(const std::function<bool(const Object&)>& matches) const;
    Object& NewObject(std::string name, Scene& scene);
    void Free(Object& object);
    void Unload(Scene& scene);
    void EnsureActiveScene();

    void FinishLoads();
    void DestroyMarked();
    void DestroyAll();

    std::map<std::string, SceneBuilder> _builders;
    Scene _kept{"Kept"};
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
    std::vector<std::unique_ptr<Object>> _objects;
    std::vector<Ref<Object>> _marked;
    std::vector<Pending> _pending;
};

}  // namespace Engine

/*
 * Owns a world's scenes and objects and decides when loading, unloading and freeing happen.
 * Asynchronous requests wait in _pending until FinishLoads runs them by priority. Load builds a
 * scene while it is inactive, then wakes its trees together. Destroyed objects gather in _marked
 * until DestroyMarked retires and frees them. _kept lies outside _scenes, so a Single load leaves
 * its objects alone.
 */
#include "engine/core/scenes.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Engine {
namespace {

Object* FindActiveBelow(std::span<Object* const> objects, const std::function<bool(const Object&)>& matches) {
    for (Object* object : objects) {
        // Nothing below an inactive object is active, so its whole subtree can be skipped.
        if (!object->IsActiveInHierarchy()) continue;
        if (matches(*object)) return object;
        if (Object* found = FindActiveBelow(object->Children(), matches)) return found;
    }
    return nullptr;
}

}  // namespace

Object& Scene::AddObject(std::string name) {
    Object& object = Scenes::Get().NewObject(std::move(name), *this);
    // During a build the scene is not loaded yet, so the object starts inactive and Load wakes it
    // later.
    object._isActiveInHierarchy = _isLoaded;
    _roots.push_back(&object);
    return object;
}

Object& Scene::Instantiate(const Template& source) {
    Object& object = AddObject("Object");
    object.Build(source);
    return object;
}

void Scene::Adopt(Object& object) {
    if (object._isRetired) return;
    // As a root the object has a current _scene and stands in that scene's _roots, which the
    // following lines rely on.
    object.SetParent(nullptr);
    if (object._scene == this) return;
    std::erase(object._scene->_roots, &object);
    object._scene = this;
    _roots.push_back(&object);
    object.RefreshActivity();
}

Scenes::Scenes() {
    _kept._isLoaded = true;
    EnsureActiveScene();
}

Scenes::~Scenes() {
    DestroyAll();
}

Scenes& Scenes::Get() {
    return WorldState<Scenes>();
}

void Scenes::Register(std::string name, SceneBuilder builder) {
    _builders[std::move(name)] = std::move(builder);
}

std::shared_ptr<AsyncOperation> Scenes::LoadAsync(const std::string& name, LoadMode mode) {
    // Looked up now so that an unknown name throws to the caller instead of failing later in the
    // queue.
    BuilderOf(name);
    return Queue([this, name, mode] { Load(name, mode); });
}

std::shared_ptr<AsyncOperation> Scenes::UnloadAsync(const std::string& name) {
    return Queue([this, name] {
        if (Scene* scene = FindScene(name)) Unload(*scene);
        EnsureActiveScene();
    });
}

Scene& Scenes::Load(const std::string& name, LoadMode mode) {
    // A copy, so that the builder survives if a hook or the builder itself registers the same name
    // again.
    const SceneBuilder builder = BuilderOf(name);
    // The new scene goes to the back before the others are unloaded from the front, so the loop
    // ends with it as the only one left.
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(name));
    if (mode == LoadMode::Single) {
        while (_scenes.size() > 1) Unload(*_scenes.front());
        _active = &scene;
    }
    Log::Guarded([&] { builder(scene); });

    // As within one tree, every Created of the scene comes before its first Enabled.
    scene._isLoaded = true;
    std::vector<Component*> components;
    // Refreshing root by root would run hooks of the first tree while later trees were still
    // inactive. The scene must count as loaded by now, since ShouldBeActive asks it.
    for (Object* root : scene._roots) root->SpreadActivity(components);
    for (Component* component : components) component->RunCreated();
    for (Component* component : components) component->RefreshLiveness();
    return scene;
}

Scene* Scenes::FindScene(std::string_view name) const {
    const auto found = std::ranges::find_if(_scenes, [&](const auto& scene) { return scene->Name() == name; });
    return found == _scenes.end() ? nullptr : found->get();
}

// Returns a copy, so callers can change the trees while they go through it.
std::vector<Object*> Scenes::Roots() const {
    std::vector<Object*> roots;
    for (const auto& scene : _scenes) roots.insert(roots.end(), scene->_roots.begin(), scene->_roots.end());
    roots.insert(roots.end(), _kept._roots.begin(), _kept._roots.end());
    return roots;
}

Object* Scenes::FindObject(std::string_view name) const {
    return FindActive([name](const Object& object) { return object.Name() == name; });
}

std::shared_ptr<AsyncOperation> Scenes::Queue(Action work) {
    return _pending.emplace_back(Pending{std::make_shared<AsyncOperation>(), std::move(work)}).operation;
}

const SceneBuilder& Scenes::BuilderOf(const std::string& name) const {
    const auto found = _builders.find(name);
    if (found == _builders.end()) throw std::invalid_argument(fmt::format("There is no scene \"{}\"", name));
    return found->second;
}

Object* Scenes::FindActive(const std::function<bool(const Object&)>& matches) const {
    return FindActiveBelow(Roots(), matches);
}

Object& Scenes::NewObject(std::string name, Scene& scene) {
    // The constructor is private, which rules out make_unique. The stored index lets Free find the
    // entry without a search.
    Object& object = *_objects.emplace_back(new Object(std::move(name), scene));
    object._storageIndex = _objects.size() - 1;
    return object;
}

void Scenes::Free(Object& object) {
    while (!object._children.empty()) Free(*object._children.back());
    std::erase(object.Siblings(), &object);

    const size_t index = object._storageIndex;
    // The last object takes over the freed slot: freeing index 1 of 4 moves the object at 3 to 1.
    // If the freed object is itself last, this changes nothing.
    _objects.back()->_storageIndex = index;
    std::swap(_objects[index], _objects.back());
    // Held until the function returns, so the destructor runs when _objects is already consistent.
    const std::unique_ptr<Object> freed = std::move(_objects.back());
    _objects.pop_back();
}

void Scenes::Unload(Scene& scene) {
    while (!scene._roots.empty()) {  // the last hooks may leave new objects behind
        for (Object* root : scene._roots) root->Destroy();
        DestroyMarked();
    }
    // Compared before the erase, which deletes the scene and leaves the reference dangling.
    const bool wasActive = _active == &scene;
    std::erase_if(_scenes, [&](const auto& other) { return other.get() == &scene; });
    if (wasActive) _active = _scenes.empty() ? nullptr : _scenes.front().get();
}

void Scenes::EnsureActiveScene() {
    if (_active) return;
    _active = _scenes.emplace_back(std::make_unique<Scene>("")).get();
    _active->_isLoaded = true;
}

void Scenes::FinishLoads() {
    if (_pending.empty()) return;
    // Higher priority comes first, and the stable sort keeps equal ones in the order of request.
    std::ranges::stable_sort(_pending, std::greater(), [](const Pending& load) { return load.operation->priority; });
    // The count is fixed before the loop, so work queued by a running load waits for a later call.
    // At Low priority one operation runs per call.
    for (size_t due = loadingPriority == LoadingPriority::Low ? 1 : _pending.size(); due > 0; --due) {
        // Taken out of the list before it runs, because the work may append to _pending and move
        // its elements.
        const Pending load = std::move(_pending.front());
        _pending.erase(_pending.begin());
        Log::Guarded(load.work);
        Log::Guarded([&] { load.operation->Finish(); });
    }
}

void Scenes::DestroyMarked() {
    while (!_marked.empty()) {
        // All last hooks run before anything is freed, so that they still see each other's objects.
        for (size_t i = 0; i < _marked.size(); ++i) {
            // Indexed because a last hook may mark more objects and grow the list; those are
            // retired in this same pass.
            if (Object* object = _marked[i].Get()) object->Retire();
        }
        for (const Ref<Object>& object : std::exchange(_marked, {})) {
            // An object marked along with its parent is already gone once the parent is freed, and
            // its reference then tests false.
            if (object) Free(*object);
        }
    }
}

void Scenes::DestroyAll() {
    _pending.clear();
    // Repeats until no object is left, since last hooks may create new ones. Roots() includes the
    // kept scene, so its objects go too.
    while (!_objects.empty()) {
        for (Object* root : Roots()) root->Destroy();
        DestroyMarked();
    }
}

}  // namespace Engine

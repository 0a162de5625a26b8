#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_types.h"
#include "engine/core/transform.h"

namespace Engine {

class Scene;
struct FrameClock;

/// Builds a whole object tree under `root` and wires its references. No hook runs until it has returned.
using Template = std::function<void(Object& root)>;

/// A named node of a scene, with a pose, children and components.
class Object final : public Tracked {
public:
    Object(const Object&) = delete;
    ~Object();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    Scene& GetScene() const;

    /// Takes effect at the end of the frame, with all children.
    void Destroy();
    bool IsBeingDestroyed() const { return _isMarked || (_parent && _parent->IsBeingDestroyed()); }

    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool active);

    // Hierarchy

    Object* Parent() const { return _parent; }
    Object& Root() { return _parent ? _parent->Root() : *this; }
    /// Adding or moving a child invalidates the span.
    std::span<Object* const> Children() const { return _children; }
    Object& AddChild(std::string name);
    Object& Instantiate(const Template& source);
    /// Keeps the local pose. Null moves the object to the top level of its scene.
    void SetParent(Object* parent);
    void SetParentKeepingPose(Object* parent);
    /// Among siblings, a later one is drawn on top. An index past the end means last.
    void SetSiblingIndex(size_t index);
    /// The first descendant of that name, depth first.
    Object* Find(std::string_view name) const;
    bool IsInside(const Object& ancestor) const {
        return this == &ancestor || (_parent && _parent->IsInside(ancestor));
    }

    // Components

    /// On an active object `Created` and `Enabled` run before it returns; inside a template they wait for its end.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Detail::ComponentTypeId<T>(), Detail::OverriddenHooks<T>());
        return added;
    }

    /// The first component that is a `T`, enabled or not, or null. `T` may be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = Detail::CastComponent<T>(component.get(), component->_typeId)) return found;
        }
        return nullptr;
    }

    /// Like `Get`, but throws when there is none.
    template <class T>
    T& Require() const {
        T* const found = Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }

    template <class T>
    T* GetInParents() const {
        T* const found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    /// Searches this object and everything below it, depth first, active or not.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetInChildren<T>();
        return found;
    }

    /// Calls `visit` with each component of this object that is a `T`.
    template <class T, class Visitor>
    void ForEach(Visitor&& visit) const {
        for (size_t i = 0; i < _components.size(); ++i) {
            if (T* found = Detail::CastComponent<T>(_components[i].get(), _components[i]->_typeId)) visit(*found);
        }
    }

    template <class T, class Visitor>
    void ForEachInChildren(Visitor&& visit) const {
        ForEach<T>(visit);
        for (size_t i = 0; i < _children.size(); ++i) _children[i]->ForEachInChildren<T>(visit);
    }

    // Pose

    const Transform& LocalTransform() const { return _local; }
    Vec3 LocalPosition() const { return _local.position; }
    Quat LocalRotation() const { return _local.rotation; }
    Vec3 LocalScale() const { return _local.scale; }
    void SetLocalPosition(Vec3 position) { EditPose().position = position; }
    void SetLocalRotation(Quat rotation) { EditPose().rotation = glm::normalize(rotation); }
    void SetLocalScale(Vec3 scale) { _local.scale = scale; }

    Transform WorldTransform() const { return _parent ? _parent->WorldTransform() * _local : _local; }
    Vec3 Position() const { return _parent ? _parent->WorldTransform().Point(_local.position) : _local.position; }
    Quat Rotation() const { return _parent ? _parent->Rotation() * _local.rotation : _local.rotation; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    /// Turns forward towards `point`; nothing happens when the object is at that point.
    void LookAt(Vec3 point, Vec3 up = Axis::Up);

    /// The world transform as this frame draws it. A move made inside a fixed step is spread over the frames up to
    /// the next step; any other move shows at once.
    Transform DrawnTransform() const;
    /// Shows the present pose at once: for a jump made inside a fixed step.
    void SkipInterpolation();

private:
    friend class Scene;
    friend class Scenes;

    Object(std::string name, Scene& scene);

    std::vector<Object*>& Siblings() const;
    void Attach(std::unique_ptr<Component> component, uint16_t typeId, std::array<bool, HookCount> hooks);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    Transform& EditPose();

    void Build(const Template& source);
    bool ShouldBeActive() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    /// Runs the last hooks of the whole tree; the memory stays until the scenes free it.
    void Retire();

    std::string _name;
    Scene* _scene;  // kept current on roots only
    Object* _parent = nullptr;
    std::vector<Object*> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Transform _local;
    Transform _beforeStep;
    const FrameClock* _clock;
    uint64_t _movedInStep = 0;
    uint64_t _jumpedInStep;

    size_t _storageIndex = 0;
    int _layer = 0;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isUnderConstruction = false;
    bool _isMarked = false;
    bool _isRetired = false;
};

/// Builds the template at the top level of the active scene.
Object& Instantiate(const Template& source);
/// The same, with the pose set before any hook runs.
Object& Instantiate(const Template& source, Vec3 position, Quat rotation = {});

}  // namespace Engine

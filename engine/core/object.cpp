/*
 * Keeps the object tree consistent: parent links, poses and the active state that component hooks
 * depend on. Changes of parent, active flag, construction or retirement end in RefreshActivity,
 * which updates the cached flag down the tree before it runs hooks. Position and rotation setters
 * go through EditPose, which records what DrawnTransform needs to blend between fixed steps.
 * Destroy only queues the object with Scenes, which later calls Retire for the last hooks and then
 * frees the memory.
 */
#include "engine/core/object.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"

namespace Engine {

uint16_t Detail::NewComponentTypeId() {
    static std::atomic<uint16_t> count = 0;
    const uint16_t id = count++;
    if (id >= MaxComponentTypes) throw std::length_error("Raise MaxComponentTypes");
    return id;
}

// Starting _jumpedInStep at the present step shows moves made in the step of creation without
// blending. It also covers step 0, where the initial _movedInStep equals the counter although
// nothing has moved.
Object::Object(std::string name, Scene& scene)
    : _name(std::move(name)), _scene(&scene), _clock(&World::Current().Clock()), _jumpedInStep(_clock->fixedSteps) {}

// Expire reaches the object and all its components before the first component is deleted. The loop
// then deletes the newest first, an order that clearing the vector would not guarantee.
Object::~Object() {
    Expire();
    for (const auto& component : _components) component->Expire();
    while (!_components.empty()) _components.pop_back();
}

Scene& Object::GetScene() const {
    return _parent ? _parent->GetScene() : *_scene;
}

void Object::Destroy() {
    // The exchange lets only the first call through, so repeated calls queue the object once.
    if (!std::exchange(_isMarked, true)) Scenes::Get()._marked.emplace_back(this);
}

void Object::SetActive(bool active) {
    _isActive = active;
    RefreshActivity();
}

Object& Object::AddChild(std::string name) {
    Object& child = Scenes::Get().NewObject(std::move(name), GetScene());
    child._parent = this;
    child._layer = _layer;
    // The child has no components or children yet, so copying the flag is enough and no hooks need
    // to run.
    child._isActiveInHierarchy = _isActiveInHierarchy;
    _children.push_back(&child);
    return child;
}

Object& Object::Instantiate(const Template& source) {
    Object& child = AddChild("Object");
    child.Build(source);
    return child;
}

void Object::SetParent(Object* parent) {
    if (parent == _parent || _isRetired) return;
    if (parent && parent->IsInside(*this)) throw std::logic_error("An object cannot be its own descendant: " + _name);
    // A child's own _scene may be out of date, and Siblings() reads it once the object is a root,
    // so it is refreshed while the old parent can still be asked.
    _scene = &GetScene();
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    SkipInterpolation();
    RefreshActivity();
}

void Object::SetParentKeepingPose(Object* parent) {
    const Transform world = WorldTransform();
    SetParent(parent);
    SetPose(world.position, world.rotation);
    // Scale is divided per axis: a world scale of 6 under a parent scaled by 2 becomes a local 3.
    SetLocalScale(parent ? world.scale / parent->WorldTransform().scale : world.scale);
}

void Object::SetSiblingIndex(size_t index) {
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts positions after the removal: moving A to 1 in A, B, C gives B, A, C.
    siblings.insert(siblings.begin() + std::min(index, siblings.size()), this);
}

Object* Object::Find(std::string_view name) const {
    for (Object* child : _children) {
        if (child->_name == name) return child;
        if (Object* found = child->Find(name)) return found;
    }
    return nullptr;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->WorldTransform().InversePoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Object::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = point - Position();
    if (!IsNearZero(direction)) SetRotation(LookRotation(direction, up));
}

Transform Object::DrawnTransform() const {
    Transform local = _local;
    // Blends only if the latest fixed step moved the object and no jump was recorded in it. With x
    // going from 2 to 6 and a step fraction of 0.25, the drawn x is 3. Scale is not blended.
    if (_movedInStep == _clock->fixedSteps && _jumpedInStep != _movedInStep) {
        const float fraction = _clock->StepFraction();
        local.position = Lerp(_beforeStep.position, _local.position, fraction);
        local.rotation = Lerp(_beforeStep.rotation, _local.rotation, fraction);
    }
    return _parent ? _parent->DrawnTransform() * local : local;
}

void Object::SkipInterpolation() {
    _jumpedInStep = _clock->fixedSteps;
}

Transform& Object::EditPose() {
    if (!_clock->isInFixedStep) {
        SkipInterpolation();
    } else if (_movedInStep != _clock->fixedSteps) {
        _movedInStep = _clock->fixedSteps;
        _beforeStep = _local;
    }
    return _local;
}

std::vector<Object*>& Object::Siblings() const {
    return _parent ? _parent->_children : _scene->_roots;
}

void Object::Attach(std::unique_ptr<Component> component, uint16_t typeId, std::array<bool, HookCount> hooks) {
    // The reference stays valid if a hook adds more components, since the vector holds pointers.
    // Owner, type and hook table are set before the first hook can run.
    Component& added = *_components.emplace_back(std::move(component));
    added._owner = this;
    added._typeId = typeId;
    added._overridesHook = hooks;
    added.RunCreated();
    added.RefreshLiveness();
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", _name, TypeName(type)));
}

void Object::Build(const Template& source) {
    _isUnderConstruction = true;
    // Children added by the template copy this inactive state, so the refresh at the end wakes the
    // whole tree in one pass.
    _isActiveInHierarchy = false;
    try {
        source(*this);
    } catch (...) {
        // _isUnderConstruction stays set here, which keeps the half-built tree inactive until it
        // is freed.
        Destroy();
        throw;
    }
    _isUnderConstruction = false;
    RefreshActivity();
}

bool Object::ShouldBeActive() const {
    return _isActive && !_isUnderConstruction && !_isRetired &&
           (_parent ? _parent->_isActiveInHierarchy : _scene->IsLoaded());
}

void Object::RefreshActivity() {
    if (ShouldBeActive() == _isActiveInHierarchy) return;
    // Hooks may change the tree, so they run only once all of it has its new state.
    std::vector<Component*> affected;
    // Destroy only marks objects, so a hook that calls it leaves these pointers valid.
    SpreadActivity(affected);
    for (Component* component : affected) component->RunCreated();
    for (Component* component : affected) component->RefreshLiveness();
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool isActive = ShouldBeActive();
    // The object's own flag is set before its children ask for it. The walk stops where nothing
    // changes, so a child switched off by itself keeps its subtree inactive.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;
    for (const auto& component : _components) {
        if (!isActive) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (Object* child : _children) child->SpreadActivity(affected);
}

void Object::Retire() {
    if (std::exchange(_isRetired, true)) return;
    // With _isRetired already set this deactivates the whole subtree, so liveness is refreshed
    // before any Destroyed hook below runs.
    RefreshActivity();
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._isCreated) Log::Guarded([&] { component.Destroyed(); });
    }
    // Hooks may add or move children, hence the copy; the parent check skips a child that has been
    // moved away.
    for (Object* child : std::vector(_children)) {
        if (child->_parent == this) child->Retire();
    }
}

Object& Instantiate(const Template& source) {
    return Scenes::Get().Active().Instantiate(source);
}

Object& Instantiate(const Template& source, Vec3 position, Quat rotation) {
    // Setting the pose inside the wrapped template places it before Build ends, and so before the
    // hooks.
    return Instantiate([&](Object& root) {
        source(root);
        root.SetPose(position, rotation);
    });
}

}  // namespace Engine

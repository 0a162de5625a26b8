#pragma once

#include "engine/core/application.h"
#include "engine/core/resources.h"
#include "engine/core/scenes.h"
#include "engine/core/type_name.h"
#include "engine/core/waits.h"
#include "engine/core/world.h"

namespace Orlo {

/// A component that hears of the application's pauses and its end while it is enabled.
class ApplicationListener : public Engine::Component {
public:
    void Enabled() override;

protected:
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
};

/// The type's name with its namespaces, joined by dots.
std::string DottedName(const std::type_info& type);

/// A component of which a world has one.
template <class T>
class Singleton : public ApplicationListener {
public:
    /// Searches the scenes when none is known. Null when there is none.
    static T* Instance() {
        if (!IsValid()) Stored() = Engine::Scenes::Get().FindComponent<T>();
        return Stored().Get();
    }

    static bool IsValid() { return bool(Stored()); }
    static void Clear() { Stored() = nullptr; }

    /// Destroys the instance's object, so that from this moment nothing finds it.
    static void Reset() {
        if (T* const instance = std::exchange(Stored(), nullptr).Get()) {
            instance->Owner().SetActive(false);
            instance->Owner().Destroy();
        }
    }

    void Destroyed() override {
        if (Stored().Get() == this) Clear();
    }

protected:
    static Engine::Ref<T>& Stored() {
        struct State {
            Engine::Ref<T> instance;
        };
        return Engine::WorldState<State>().instance;
    }

    static bool MayCreate() { return !Engine::Application::Get().IsQuitting() && !Instance(); }
};

/// A singleton that makes itself on first use, except while the application quits.
template <class T>
class AutoCreateSingleton : public Singleton<T> {
public:
    static T* Instance() {
        if (!Base::IsValid()) Create();
        return Base::Instance();
    }

    static void Create() {
        if (!Base::MayCreate()) return;
        T& created = Engine::Scenes::Get().Active().AddObject(DottedName(typeid(T))).template Add<T>();
        if (!created.Owner().IsBeingDestroyed()) Base::Stored() = created;
    }

private:
    using Base = Singleton<T>;
};

/// A singleton that is built on first use from the template which the resources hold under its dotted name.
template <class T>
class AutoLoadSingleton : public Singleton<T> {
public:
    static T* Instance() {
        if (!Base::IsValid()) Create();
        return Base::Instance();
    }

    static void Create() {
        if (Base::MayCreate()) Load();
    }

    /// Does not ask whether there is one already.
    static Engine::Routine CreateAsync() {
        co_await Engine::NextFrame();
        Load();
    }

private:
    using Base = Singleton<T>;

    static void Load() {
        const std::string name = DottedName(typeid(T));
        const auto* const source = Engine::Resources::Get().Load<Engine::Template>(name);
        if (!source) return;
        Engine::Object& object = Engine::Instantiate(*source);
        object.SetName(name);
        if (T* const loaded = object.Get<T>()) {
            Base::Stored() = loaded;
        } else {
            object.Destroy();
        }
    }
};

/// Keeps a singleton across scene loads. A second one raises an error and stays disabled.
template <class Base>
class Managed : public Base {
public:
    void Created() override {
        if (Base::IsValid() && Base::Stored().Get() != this) {
            this->SetEnabled(false);
            throw std::logic_error("Duplicated manager");
        }
        Engine::Scenes::Get().KeepAcrossLoads(this->Owner());
    }
};

template <class T>
using Manager = Managed<Singleton<T>>;
template <class T>
using AutoCreateManager = Managed<AutoCreateSingleton<T>>;
template <class T>
using AutoLoadManager = Managed<AutoLoadSingleton<T>>;

}  // namespace Orlo

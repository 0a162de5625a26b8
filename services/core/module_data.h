#pragma once

#include <any>

#include "engine/core/resources.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"

namespace Orlo {

/// A resource that is just text.
struct TextAsset {
    std::string text;
};

/// Base of a module's settings asset.
class ModuleData {
public:
    virtual ~ModuleData() = default;

    /// A pointer to the part of the settings that remote configuration may override, if there is one.
    virtual std::any configObject() { return {}; }

    /// The asset at the type's name with this platform's suffix, or else at the plain name, or else null.
    template <class T>
    static T* Load() {
        const std::string name = Engine::TypeName(typeid(T));
        T* const forPlatform = Engine::Resources::Get().Load<T>(name + PlatformSuffix());
        return forPlatform ? forPlatform : Engine::Resources::Get().Load<T>(name);
    }

protected:
    /// A world without the asset gets blank settings.
    template <class T>
    static T& LoadOrBlank() {
        T* const asset = Load<T>();
        return asset ? *asset : Engine::WorldState<T>();
    }

private:
    static const char* PlatformSuffix();
};

}  // namespace Orlo

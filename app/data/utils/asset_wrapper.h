#pragma once

#include <utility>

namespace Aerovant::Utils {

/// An asset that is one value.
template <class T>
class AssetWrapper {
public:
    explicit AssetWrapper(T data = {}) : _data(std::move(data)) {}

    const T& Data() const { return _data; }
    void SetData(T data) { _data = std::move(data); }
    operator const T&() const { return _data; }

    void OnValidate() {}

private:
    T _data;
};

/// Marks, as a base class, a wrapper that is to be given its asset's name.
struct WrapperInjectNameAttribute {};

namespace ValidationUtils {

/// A type opts in to validation with `static constexpr std::string_view Conditional = ValidationUtils::Condition`.
inline constexpr const char* Condition = "ASSERTIONS";

/// Calls the object's `OnValidate`, if it has one and has opted in.
template <class T>
void InvokeOnValidate(T& object) {
    if constexpr (requires {
                      object.OnValidate();
                      T::Conditional;
                  }) {
        if (T::Conditional == Condition) object.OnValidate();
    }
}

}  // namespace ValidationUtils
}  // namespace Aerovant::Utils

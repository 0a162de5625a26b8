#pragma once

#include <any>
#include <string_view>
#include <typeindex>

namespace Brakken::Persistency {

/// A type that is known only at run time, and how to read one from JSON text.
struct JsonType {
    std::type_index id;
    std::any (*parse)(std::string_view text);

    /// `Engine::Json::Value`, which holds any JSON.
    static JsonType AnyValue();
};

}  // namespace Brakken::Persistency

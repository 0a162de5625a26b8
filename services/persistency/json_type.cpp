#include "services/persistency/json_type.h"

#include "engine/core/json.h"
#include "engine/core/json_library.h"

namespace Brakken::Persistency {

JsonType JsonType::AnyValue() {
    using Engine::Json::Value;
    return {typeid(Value),
            [](std::string_view text) { return std::make_any<Value>(Engine::Json::Parse<Value>(text)); }};
}

}  // namespace Brakken::Persistency

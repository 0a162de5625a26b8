#include "engine/core/lifetime.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace Engine {

void ThrowEmptyRef(const std::type_info& type) {
    throw std::logic_error("Followed an empty reference: " + TypeName(type));
}

}  // namespace Engine

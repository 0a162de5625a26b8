#include "engine/core/event.h"

namespace Engine {

template class Event<>;

}  // namespace Engine

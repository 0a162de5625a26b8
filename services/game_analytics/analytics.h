#pragma once

#include <string>

#include "services/core/parameters.h"

namespace protos {
class MatchFoundResponse;
}

namespace Aerovant::DataRetrieval {
}

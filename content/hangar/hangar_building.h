#pragma once

#include "engine/core/core.h"

namespace Aerovant::Content {

/// An arched hall round a display floor at the origin, with its door towards -z and the airfield beyond. Nothing
/// stands within 28 units of the middle.
void BuildHangarBuilding(Object& root);

}  // namespace Aerovant::Content

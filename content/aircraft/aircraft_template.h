#pragma once

#include "content/aircraft/airframe_model.h"

namespace Aerovant::Content {

/// Makes `root` an aircraft with its rig, which waits for its `Setup`.
void BuildAircraft(Object& root, const Airframe::Model& model);

}  // namespace Aerovant::Content

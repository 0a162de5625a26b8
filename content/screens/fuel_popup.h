/*
 * Declares the builder that turns an object into the fuel popup.
 */
#pragma once

#include "engine/core/core.h"

namespace Aerovant::Content {

void BuildFuelDetailsView(Object& root);

}  // namespace Aerovant::Content

/*
 * Declares the function that builds the ranks view onto a given root object.
 */
#pragma once

#include "engine/core/core.h"

namespace Aerovant::Content {

void BuildRanksView(Object& root);

}  // namespace Aerovant::Content

/*
 * Declares the builder that turns an object into the currency store.
 */
#pragma once

#include "engine/core/core.h"

namespace Aerovant::Content {

void BuildStoreView(Object& root);

}  // namespace Aerovant::Content

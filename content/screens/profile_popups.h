/*
 * Declares the builders of the name and flag popups.
 */
#pragma once

#include "engine/core/core.h"

namespace Aerovant::Content {

void BuildChangeNameView(Object& root);
void BuildChangeFlagView(Object& root);

}  // namespace Aerovant::Content

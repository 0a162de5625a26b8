/*
 * Declares the builders of the hangar menu and the rating popup.
 */
#pragma once

#include "engine/core/core.h"

namespace Aerovant::Content {

void BuildHangarView(Object& root);
void BuildRatingView(Object& root);

}  // namespace Aerovant::Content

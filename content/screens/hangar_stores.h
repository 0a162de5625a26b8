#pragma once

#include "engine/core/core.h"

// The two stores that stand over the hangar, with their cards along the bottom and a panel on the right.
namespace Aerovant::Content {

void BuildUpgradeStoreView(Object& root);
void BuildAircraftStoreView(Object& root);

}  // namespace Aerovant::Content

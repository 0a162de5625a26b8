#pragma once

#include "engine/core/core.h"

// The templates of the views that any part of the game may show.
namespace Aerovant::Content {

void BuildGenericPopup(Object& root);
void BuildLoadingView(Object& root);
void BuildOnboardingInfo(Object& root);
void BuildQuickMessage(Object& root);

}  // namespace Aerovant::Content

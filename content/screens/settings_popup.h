/*
 * Declares the function that builds the settings popup onto a given root object.
 */
#pragma once

#include "engine/core/core.h"

namespace Aerovant::Content {

void BuildSettingsView(Object& root);

}  // namespace Aerovant::Content

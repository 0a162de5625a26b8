/*
 * Declares the asynchronous start of crash reporting and the player tagging.
 */
#pragma once

#include <string>

#include "engine/core/core.h"

namespace Aerovant::Core::CrashReportingManager {

Task<> Initialize();
void SetPlayerId(const std::string& id);

}  // namespace Aerovant::Core::CrashReportingManager

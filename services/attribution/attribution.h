#pragma once

#include "services/core/module_data.h"

namespace Orlo::Modules {

struct AttributionData : ModuleData {
    std::string AndroidToken;
    std::string iOSToken;

    static AttributionData& Data() { return LoadOrBlank<AttributionData>(); }
    static const std::string& Token() { return Data().AndroidToken; }
};

/// Reports the installation and its events to the install-attribution SDK.
class Attribution {
public:
    static constexpr const char* AnalyticsFIUKey = "fiu";

    /// The load-time hook.
    static void Initialize();
    static void LogEvent(const std::string& eventToken);
    /// Passes on the link that opened the application.
    static void AppWillOpen(const std::string& url);
};

}  // namespace Orlo::Modules

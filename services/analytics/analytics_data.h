/*
 * Holds the analytics configuration: the keys, a log level and the loggers to create by name.
 */
#pragma once

#include <vector>

#include "services/core/module_data.h"

namespace Orlo::Modules::AnalyticsModule {

struct AnalyticsData : ModuleData {
    struct AnalyticsLogger {
        std::string Logger;  ///< a name in `LoggerClasses`
        // Off by default, so an entry with only a name adds no logger.
        bool Enable = false;
    };

    std::string AndroidKey;
    std::string iOSKey;
    int iOSLogLevel = 3;
    std::vector<AnalyticsLogger> AvailableAnalyticsLoggers;

    static AnalyticsData& Data() { return LoadOrBlank<AnalyticsData>(); }
    const std::string& Key() const { return AndroidKey; }
};

}  // namespace Orlo::Modules::AnalyticsModule

#pragma once

#include <optional>

#include "services/core/singleton.h"

namespace Orlo {

/// What the build wrote about itself.
struct BuildInfoData {
    std::string AppVersion;
    std::string BuildNumber;
    std::string BuildDate;
    bool IsRetail = false;
    bool IsEngineDevelopment = false;
    std::string CompanyName;
    std::string ProductName;
    std::string iPhoneBundleIdentifier;

    /// Throws when the header is missing or a flag is neither true nor false.
    static BuildInfoData Parse(std::string_view text);
    std::string ToString() const;
};

/// Reads the text resource "BuildInfo", and remembers the build number from run to run.
class BuildInfo : public AutoCreateManager<BuildInfo> {
public:
    static constexpr const char* ResourceName = "BuildInfo";

    /// Null when no description was loaded.
    static const BuildInfoData* Data();
    static std::string BuildNumber() { return Data() ? Data()->BuildNumber : ""; }
    static std::string AppVersion() { return Data() ? Data()->AppVersion : ""; }
    static std::string LastRunBuildNumber() { return Data() ? Instance()->_lastRunBuildNumber : ""; }
    static bool HasBuildNumberChanged() { return BuildNumber() != LastRunBuildNumber(); }

    void Created() override;

private:
    std::optional<BuildInfoData> _data;
    std::string _lastRunBuildNumber;
};

}  // namespace Orlo

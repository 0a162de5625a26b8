#pragma once

#include <vector>

#include "services/core/module_data.h"

namespace Orlo::Modules::inline RemoteConfigModule {

struct RemoteConfigData : ModuleData {
    struct ConfigAccess {
        std::string productionUrl;
        std::string productionUserName;
        std::string productionPassword;
        std::string stagingUrl;
        std::string stagingUserName;
        std::string stagingPassword;
    };

    /// Query values for trying out a configuration by hand.
    struct RemoteConfigGetMocker {
        std::string OSVersion;
        std::string Region;
        std::string Language;
        std::string DeviceType;
        std::string Adid;
        std::string ActivationDate;
        std::string FIU;
        bool FreshInstall = false;
    };

    ConfigAccess Access;
    RemoteConfigGetMocker Mocker;
    TextAsset DefaultDebugConfig;
    std::vector<TextAsset> DebugConfigs;

    static RemoteConfigData& Data() { return LoadOrBlank<RemoteConfigData>(); }
};

}  // namespace Orlo::Modules::inline RemoteConfigModule

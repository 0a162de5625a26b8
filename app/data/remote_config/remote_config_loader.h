#pragma once

#include "app/data/remote_config/remote_config_collection.h"
#include "services/persistency/file_persistency.h"
#include "services/persistency/json_type.h"

namespace Brakken::Configuration {

/// A configuration that is downloaded, stored under its name and read as that type.
struct ConfigInfo {
    std::string Name;
    Persistency::JsonType Type;
};

}  // namespace Brakken::Configuration

namespace Aerovant::Metagame::inline MetagameRemoteConfig {

/// Replaces the tuning assets' records with those of the stored configuration.
class RemoteConfigLoader : public Tracked {
public:
    /// The collection must outlive the loader.
    RemoteConfigLoader(IRemoteConfigCollection& remoteConfigCollection,
                       std::shared_ptr<Brakken::Persistency::IFilePersistency> persistency);

    const std::vector<Brakken::Configuration::ConfigInfo>& ConfigInfos() const { return _configInfos; }

    /// Reads the files in the background and changes the records on the main thread. An asset whose key is missing or
    /// null keeps its record. A value that does not convert fails the task, and the assets after it are not loaded.
    Task<> LoadConfigs();

private:
    void Apply(const std::string& configName, const Json::Value& config) const;

    std::vector<IRemoteConfigurable*> _remoteConfigurables;
    std::shared_ptr<Brakken::Persistency::IFilePersistency> _persistency;
    std::vector<Brakken::Configuration::ConfigInfo> _configInfos;
};

}  // namespace Aerovant::Metagame::inline MetagameRemoteConfig

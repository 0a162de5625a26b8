#pragma once

#include <string>

#include "engine/core/core.h"
#include "engine/core/json.h"

namespace Aerovant::Metagame::inline MetagameRemoteConfig {

struct ConfigMetadata {
    std::string ConfigName;
    std::string Key;  ///< a path in that configuration, such as "radar" or "weapons.guns[0]"
    /// Converts a JSON value to the asset's record and loads it.
    std::function<void(const Json::Value&)> Schema;
};

class IRemoteConfigurable {
public:
    virtual ~IRemoteConfigurable() = default;

    virtual bool ConfigOverrideEnabled() const = 0;
    virtual MetagameRemoteConfig::ConfigMetadata ConfigMetadata() = 0;
};

class RemoteConfigurableDataBase : public IRemoteConfigurable {
public:
    static constexpr const char* ConfigName = "aerovant";

    /// Takes the key, and the authored record from content/tuning/KEY.json.
    void Author(const std::string& assetKey);

    bool ConfigOverrideEnabled() const override { return overrideEnabled; }

    bool overrideEnabled = true;
    std::string key;
};

/// A tuning asset: one record, authored in the content and replaced as a whole at every login.
///
/// Read values at the moment of use. A reference into the record does not survive the next `Load`.
template <class Config>
class RemoteConfigurableData : public RemoteConfigurableDataBase {
public:
    MetagameRemoteConfig::ConfigMetadata ConfigMetadata() override {
        return {ConfigName, key, [this](const Json::Value& json) {
                    Config record{};
                    Json::Read(json, record);
                    Load(std::move(record));
                }};
    }

    virtual void Load(Config configValue) { remoteConfigData = std::move(configValue); }
    const Config& RemoteConfig() const { return remoteConfigData; }

protected:
    Config remoteConfigData{};
};

}  // namespace Aerovant::Metagame::inline MetagameRemoteConfig

// The tuning assets and the definitions are read all over the game, under their plain names.
namespace Aerovant::Metagame::inline Data {}
namespace Aerovant {
using namespace Metagame::Data;
using namespace Metagame::MetagameRemoteConfig;
}  // namespace Aerovant

/*
 * Loads an asset's authored record through the same Schema that remote values go through, so both
 * obey the same conversion.
 */
#include "app/data/remote_config/remote_configurable_data.h"

#include "engine/core/resources.h"

namespace Aerovant::Metagame::inline MetagameRemoteConfig {

void RemoteConfigurableDataBase::Author(const std::string& assetKey) {
    // Set first, because the file name is built from it: "radar" reads tuning/radar.json.
    key = assetKey;
    const std::string file = "tuning/" + key + ".json";
    try {
        Json::WithParsed(ContentFiles::Read(file), ConfigMetadata().Schema);
    } catch (const Json::Error& error) {
        // Adds the file name, which the JSON error need not contain.
        throw Json::Error(file + ": " + error.what());
    }
}

}  // namespace Aerovant::Metagame::inline MetagameRemoteConfig

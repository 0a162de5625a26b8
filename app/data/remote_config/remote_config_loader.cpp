/*
 * Applies stored configurations to the tuning assets. The constructor picks the assets that allow
 * an override and notes each configuration name once; LoadConfigs then reads one file per name off
 * the main thread and hands the parsed JSON to Apply. Apply finds each asset's value by its key
 * path and passes it to that asset's Schema, which builds a new record and loads it.
 */
#include "app/data/remote_config/remote_config_loader.h"

#include <charconv>

#include "engine/core/background.h"
#include "engine/core/json_library.h"

namespace Aerovant::Metagame::inline MetagameRemoteConfig {
namespace {

/// Follows member names and [indexes]; null when the path leads nowhere.
const Json::Value* Select(const Json::Value& root, const std::string_view wholePath) {
    // For "$.weapons.guns[0]" the steps are: drop "$.", take member "weapons", take member "guns",
    // take element 0. An empty path selects the root.
    const Json::Value* value = &root;
    std::string_view path = wholePath;
    if (path.starts_with("$.")) path.remove_prefix(2);
    while (value && !path.empty()) {
        if (path.front() == '[') {
            size_t index = 0;
            const auto [end, error] = std::from_chars(path.begin() + 1, path.end(), index);
            // A malformed index is an error in the key and throws, whereas a well-formed one past
            // the end of the array just selects nothing.
            if (error != std::errc() || end == path.end() || *end != ']')
                throw Json::Error(fmt::format("Not a path: {}", wholePath));
            value = value->is_array() && index < value->size() ? &(*value)[index] : nullptr;
            path = {end + 1, path.end()};
        } else {
            // The last name has no delimiter after it; the search then gives npos and substr takes
            // the rest.
            const std::string_view name = path.substr(0, path.find_first_of(".["));
            value = value->is_object() ? Json::FindMember(*value, name) : nullptr;
            path.remove_prefix(name.size());
        }
        if (path.starts_with('.')) path.remove_prefix(1);
    }
    return value;
}

}  // namespace

RemoteConfigLoader::RemoteConfigLoader(IRemoteConfigCollection& remoteConfigCollection,
                                       std::shared_ptr<Brakken::Persistency::IFilePersistency> persistency)
    : _persistency(std::move(persistency)) {
    for (IRemoteConfigurable* configurable : remoteConfigCollection.RemoteConfigurables()) {
        // The flag is read only here, so changing it later has no effect on this loader.
        if (!configurable->ConfigOverrideEnabled()) continue;
        _remoteConfigurables.push_back(configurable);
        const std::string name = configurable->ConfigMetadata().ConfigName;
        // Assets share a configuration name, so without this test the same file would be read and
        // applied once per asset.
        if (!std::ranges::count(_configInfos, name, &Brakken::Configuration::ConfigInfo::Name))
            _configInfos.push_back({name, Brakken::Persistency::JsonType::AnyValue()});
    }
}

Task<> RemoteConfigLoader::LoadConfigs() {
    for (const auto& info : _configInfos) {
        // The job captures its own copies of the pointer and the name, so it does not touch the
        // loader from the background thread.
        const auto reading = RunInBackground([persistency = _persistency, name = info.Name] {
            return persistency->Read<Brakken::Persistency::Bytes>(name);
        });
        const auto bytes = co_await reading;
        // With no stored file, or an empty one, the assets keep the records they have.
        if (bytes && !bytes->data.empty()) {
            Json::WithParsed(bytes->data, [&](const Json::Value& config) { Apply(info.Name, config); });
        }
    }
}

void RemoteConfigLoader::Apply(const std::string& configName, const Json::Value& config) const {
    if (!config.is_object())
        throw Json::Error(fmt::format("The configuration \"{}\" is not a JSON object", configName));
    for (IRemoteConfigurable* configurable : _remoteConfigurables) {
        const ConfigMetadata metadata = configurable->ConfigMetadata();
        if (metadata.ConfigName != configName) continue;
        const Json::Value* const value = Select(config, metadata.Key);
        // Runs synchronously while `config` is alive, as the value points into the parsed
        // document.
        if (value && !value->is_null()) metadata.Schema(*value);
    }
}

}  // namespace Aerovant::Metagame::inline MetagameRemoteConfig

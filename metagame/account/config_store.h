#pragma once

#include <span>

#include "app/data/remote_config/remote_config_loader.h"

namespace Brakken::Configuration {

/// The stored copies of the server's configurations. Every call touches the disk, and any thread may make it.
class ConfigStore {
public:
    /// Throws when a name repeats.
    ConfigStore(std::vector<ConfigInfo> registeredConfigs, std::shared_ptr<Persistency::IFilePersistency> persistency);

    std::span<const ConfigInfo> RegisteredConfigs() const { return _registeredConfigs; }

    /// A name that is not registered is the server's own choice. It is given a prefix, so that it cannot replace
    /// a file of the client, and is skipped if it is not a plain file name or has no data.
    void Store(const std::string& name, const std::string& data) const;
    /// The copy's SHA-1 in hexadecimal. Empty for a missing, empty or damaged copy, which the server then replaces.
    std::string GenerateHash(const ConfigInfo& config) const;
    /// The copy read as its type; nothing for a missing or empty one.
    std::any GetCachedConfig(const ConfigInfo& config) const;

private:
    std::string BytesOf(const ConfigInfo& config) const;

    std::vector<ConfigInfo> _registeredConfigs;
    std::shared_ptr<Persistency::IFilePersistency> _persistency;
};

}  // namespace Brakken::Configuration

/*
 * Keeps configurations as files and reduces a stored copy to a hash that can be compared with the
 * server's. The registered names are fixed at construction, and Store files other names apart
 * under a prefix. GenerateHash and GetCachedConfig both read through BytesOf, which makes a
 * missing copy look like an empty one.
 */
#include "metagame/account/config_store.h"

#include <fmt/format.h>
#include <openssl/sha.h>

namespace Brakken::Configuration {
namespace {

using Persistency::Bytes;

constexpr const char* UnregisteredPrefix = "unregistered-";

bool IsPlainFileName(std::string_view name) {
    // The array includes the null character, so its length is passed explicitly; a C string would
    // end there. The second search refuses an empty name and names made of dots alone, such as
    // "..".
    constexpr char forbidden[] = {'/', '\\', '\0'};
    return name.find_first_of(forbidden, 0, std::size(forbidden)) == name.npos &&
           name.find_first_not_of('.') != name.npos;
}

std::string Sha1Hex(std::string_view bytes) {
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest;
    SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // Two digits for each byte, padded with zero: 0x0a and 0xff become "0aff".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

ConfigStore::ConfigStore(std::vector<ConfigInfo> registeredConfigs,
                         std::shared_ptr<Persistency::IFilePersistency> persistency)
    : _registeredConfigs(std::move(registeredConfigs)), _persistency(std::move(persistency)) {
    for (const ConfigInfo& config : _registeredConfigs) {
        if (std::ranges::count(_registeredConfigs, config.Name, &ConfigInfo::Name) > 1) {
            throw std::invalid_argument("The configuration \"" + config.Name + "\" is registered twice");
        }
    }
}

void ConfigStore::Store(const std::string& name, const std::string& data) const {
    if (std::ranges::count(_registeredConfigs, name, &ConfigInfo::Name) > 0) {
        // Written even when the data is empty, after which the copy reads as absent.
        _persistency->Write(name, Bytes{data});
    } else if (!data.empty() && IsPlainFileName(name)) {
        _persistency->Write(UnregisteredPrefix + name, Bytes{data});
    }
}

std::string ConfigStore::GenerateHash(const ConfigInfo& config) const {
    // Only a JSON error counts as a damaged copy; another read failure goes on to the caller.
    try {
        const std::string bytes = BytesOf(config);
        return bytes.empty() ? "" : Sha1Hex(bytes);
    } catch (const Engine::Json::Error&) {
        return "";
    }
}

std::any ConfigStore::GetCachedConfig(const ConfigInfo& config) const {
    const std::string bytes = BytesOf(config);
    return bytes.empty() ? std::any() : config.Type.parse(bytes);
}

std::string ConfigStore::BytesOf(const ConfigInfo& config) const {
    return _persistency->Read<Bytes>(config.Name).value_or(Bytes()).data;
}

}  // namespace Brakken::Configuration

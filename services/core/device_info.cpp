/*
 * Answers questions about the device from a set of facts that the world state holds. The first
 * question in a world constructs Facts, which calls the plug-in for all of them at once; later
 * ones read the stored values and make no further calls.
 */
#include "services/core/device_info.h"

#include "engine/core/world.h"
#include "platform/plugins/plugin.h"

namespace Orlo {
namespace {

struct Facts {
    std::string Model;
    std::string SystemVersion;
    bool Smart = false;  ///< rooted
    int SystemSdkInt = 0;

    Facts() {
        Platform::Plugin* const plugin = Platform::Plugins::Find(Platform::PluginClass::DeviceInfo);
        // The members keep their initial values then, so callers see empty texts and 0, and must
        // take those as unknown.
        if (!plugin) return;
        Model = plugin->Call<std::string>("getDeviceModel");
        SystemVersion = plugin->Call<std::string>("getSystemVersion");
        Smart = plugin->Call<bool>("isRooted");
        SystemSdkInt = plugin->Call<int>("getSystemSdkInt");
    }
};

}  // namespace

const std::string& DeviceInfo::Model() {
    return Engine::WorldState<Facts>().Model;
}

const std::string& DeviceInfo::SystemVersion() {
    return Engine::WorldState<Facts>().SystemVersion;
}

int DeviceInfo::SystemSdkInt() {
    return Engine::WorldState<Facts>().SystemSdkInt;
}

}  // namespace Orlo

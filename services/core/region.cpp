/*
 * Copies the region, language and time zone from the device plug-in into fields, which the static
 * getters read through the one instance; without an instance they give empty texts.
 */
#include "services/core/region.h"

#include "platform/plugins/plugin.h"

namespace Orlo {

void Region::UpdateInfo() {
    if (Region* const region = Instance()) region->Refresh();
}

std::string Region::Read(std::string Region::*field) {
    const Region* const region = Instance();
    return region ? region->*field : "";
}

void Region::Refresh() {
    Platform::Plugin* const plugin = Platform::Plugins::Find(Platform::PluginClass::DeviceInfo);
    // Without the plug-in the fields keep what they had.
    if (!plugin) return;
    _id = plugin->Call<std::string>("getRegionCode");
    _locale = plugin->Call<std::string>("getLanguageCode");
    _timeZone = plugin->Call<std::string>("getRegionTimezone");
}

}  // namespace Orlo

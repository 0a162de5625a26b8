#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <unistd.h>

#include "engine/core/system_info.h"
#include "engine/core/time.h"
#include "platform/stand_ins/stand_ins.h"
#include "platform/user_locale.h"

namespace Platform::StandIns {
namespace {

/// The level of the phone system whose calls the stand-ins answer.
constexpr int SdkLevel = 33;

std::string Environment(const char* name) {
    const char* const value = std::getenv(name);
    return value ? value : "";
}

struct Locale {
    std::string language = "en";
    std::string region;
};

/// From a name such as "pt_BR.UTF-8".
Locale UserLocale() {
    std::string name = UserLocaleName();
    name = name.substr(0, name.find_first_of(".@"));
    const size_t underscore = name.find('_');
    return underscore == name.npos ? Locale() : Locale{name.substr(0, underscore), name.substr(underscore + 1)};
}

std::string TimeZone() {
    std::string zone = Environment("TZ");
    std::error_code ignored;
    if (zone.empty()) zone = std::filesystem::read_symlink("/etc/localtime", ignored);
    constexpr std::string_view Folder = "zoneinfo/";
    if (const size_t at = zone.find(Folder); at != zone.npos) zone.erase(0, at + Folder.size());
    return zone.empty() ? "UTC" : zone;
}

int64_t BootTimeMilliseconds() {
    using namespace std::chrono;
    timespec uptime{};
    clock_gettime(CLOCK_BOOTTIME, &uptime);
    const Engine::DateTime boot = Engine::Time::DeviceUtcNow() - seconds(uptime.tv_sec) - nanoseconds(uptime.tv_nsec);
    return floor<milliseconds>(boot.time_since_epoch()).count();
}

}  // namespace

std::unique_ptr<Plugin> NewDeviceInfo() {
    auto plugin = std::make_unique<Plugin>();
    plugin->Define("getSystemBootTime", &BootTimeMilliseconds);
    plugin->Define("getDeviceModel", &Engine::SystemInfo::DeviceModel);
    plugin->Define("getSystemVersion", &Engine::SystemInfo::OperatingSystem);
    plugin->Define("isRooted", [] { return geteuid() == 0; });
    plugin->Define("getSystemSdkInt", [] { return SdkLevel; });
    plugin->Define("getRegionCode", [] { return UserLocale().region; });
    plugin->Define("getLanguageCode", [] { return UserLocale().language; });
    plugin->Define("getRegionTimezone", &TimeZone);
    return plugin;
}

}  // namespace Platform::StandIns

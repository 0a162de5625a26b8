#pragma once

#include "platform/plugins/plugin.h"
#include "platform/preferences.h"

namespace Platform {

/// Makes the current world a phone, with a stand-in for each of its plug-ins. Call it before the first scene loads.
void InstallStandIns();

namespace StandIns {

/// What the plug-ins keep for themselves, apart from the game's preferences.
KeyValueStore& Storage();

std::unique_ptr<Plugin> NewDeviceInfo();
std::unique_ptr<Plugin> NewAnalytics();
std::unique_ptr<Plugin> NewInfoRetriever();
std::unique_ptr<Plugin> NewMonitoring();
std::unique_ptr<Plugin> NewConsent();
std::unique_ptr<Plugin> NewRemoteConfig();
std::unique_ptr<Plugin> NewNotifications();

}  // namespace StandIns
}  // namespace Platform

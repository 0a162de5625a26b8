#include "platform/stand_ins/stand_ins.h"

#include "engine/core/world.h"
#include "platform/stand_ins/test_store.h"

namespace Platform {

void InstallStandIns() {
    Plugins& plugins = Plugins::Get();
    plugins.platform = RuntimePlatform::Android;
    plugins.Install(PluginClass::DeviceInfo, StandIns::NewDeviceInfo());
    plugins.Install(PluginClass::Analytics, StandIns::NewAnalytics());
    plugins.Install(PluginClass::InfoRetriever, StandIns::NewInfoRetriever());
    plugins.Install(PluginClass::Monitoring, StandIns::NewMonitoring());
    plugins.Install(PluginClass::Consent, StandIns::NewConsent());
    plugins.Install(PluginClass::Billing, std::make_unique<TestStore>());
    plugins.Install(PluginClass::RemoteConfig, StandIns::NewRemoteConfig());
    plugins.Install(PluginClass::Notifications, StandIns::NewNotifications());
}

KeyValueStore& StandIns::Storage() {
    struct State {
        KeyValueStore store{"plugins.json"};
    };
    return Engine::WorldState<State>().store;
}

}  // namespace Platform

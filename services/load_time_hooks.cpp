/*
 * Registers start-up work with the application and runs none of it on the spot: the dispatcher
 * comes before the first scene, the modules after it in the order of the list.
 */
#include "services/load_time_hooks.h"

#include "engine/core/log.h"
#include "services/analytics/analytics.h"
#include "services/attribution/attribution.h"
#include "services/clock/app_date_time.h"
#include "services/consent/gdpr_helper.h"
#include "services/core/main_thread_dispatcher.h"
#include "services/notifications/notifications.h"
#include "services/remote_config/ab_test.h"
#include "services/remote_config/remote_config.h"

namespace Orlo {

void InstallLoadTimeHooks() {
    using namespace Modules;
    using Engine::Log::Guarded;

    Engine::Application& application = Engine::Application::Get();
    application.BeforeFirstScene.Add(Engine::World::Current(), MainThreadDispatcher::Initialize);
    application.AfterFirstScene.Add(Engine::World::Current(), [] {
        // Each call has a guard of its own, because a single guard around the list would end it at
        // the first exception.
        Guarded(AppDateTime::Initialize);
        Guarded(GDPRHelper::Initialize);
        Guarded(Analytics::Initialize);
        Guarded([] { RemoteConfig::Initialize(); });
        Guarded([] { ABTest::Initialize(); });
        Guarded(Notifications::Initialize);
        Guarded(Attribution::Initialize);
    });
}

}  // namespace Orlo

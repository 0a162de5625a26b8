/*
 * Asks the player for notification permission and supplies the texts that call them back. The
 * module is given a callback instead of a finished list, so the messages are put together when it
 * runs, from the manager's copied state.
 */
#include "app/shell/notifications_manager.h"

#include "platform/product.h"
#include "services/notifications/notifications.h"

namespace Aerovant::Core {

using Orlo::Modules::GameNotification;
using Orlo::Modules::Notifications;

void NotificationsManager::Initialize() const {
    Notifications::AskForPermission();
    Log::Info("[Notifications] Asked for permission");
}

void NotificationsManager::ScheduleRetentionNotifications() {
    // The exchange sets the flag and returns its old value in one step, so a second call leaves
    // here and registers nothing.
    if (std::exchange(_retentionScheduled, true)) return;
    // The module keeps the provider beyond this session, so it gets a copy.
    Notifications::RegisterCustomRetentationMessages([copy = *this] { return copy.GetRetentionNotifications(); });
    Log::Info("[Notifications] Registered retention notifications");
}

std::vector<GameNotification> NotificationsManager::GetRetentionNotifications() const {
    // Without a cache collection the name is empty, and the second message then greets "pilot".
    // The name is read on each call, not when the callback is registered.
    const std::string name = _cacheCollection ? _cacheCollection->Player().Name() : "";
    const std::string messages[] = {"Come back and fight, pilot!",
                                    "Hey " + (name.empty() ? "pilot" : name) + ", battle now with the fastest planes!",
                                    "It is WAR time!",
                                    "Ready to take off? Let’s fly!",
                                    "Put on your helmet and let’s battle, pilot!",
                                    "Zip up your suit, strap in your seatbelt, and let’s fly!"};
    std::vector<GameNotification> notifications;
    for (const std::string& message : messages) {
        GameNotification& notification = notifications.emplace_back();
        notification.Title = Platform::Product::Name();
        notification.Message = message;
    }
    return notifications;
}

}  // namespace Aerovant::Core

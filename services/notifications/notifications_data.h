/*
 * Holds the notification settings in two layers: the nested `Config`, which remote settings can
 * override, and the project values around it, which come from the asset alone. The inline
 * namespace lets code in `Orlo::Modules` use these types without naming it.
 */
#pragma once

#include "services/core/module_data.h"
#include "services/notifications/game_notification.h"

namespace Orlo::Modules::inline NotificationsModule {

struct NotificationsData : ModuleData {
    struct NotificationsConfig {
        bool Enable = true;
        bool PushEnable = true;
        bool LocalEnable = true;
        bool RetentionEnable = true;
        std::vector<GameNotification> RetentionNotifications;
        // Each entry yields one retention notification, so the default covers eight days in a row.
        std::vector<int> RetentionDays{1, 2, 3, 4, 5, 6, 7, 8};
        int MinSdkVersion = 0;

        // A setting missing from this list would keep its authored value whatever the remote
        // section says.
        JSON_FIELDS(Enable, PushEnable, LocalEnable, RetentionEnable, RetentionNotifications, RetentionDays,
                    MinSdkVersion)
    };

    NotificationsConfig Config;
    std::string ProjectId;
    std::string GoogleCloudManagerAppId;
    std::string PushAuthUser;
    std::string PushAuthPass;
    bool disableAutomaticStartup = false;  ///< scheduling then waits for `Notifications::StartManually`

    static NotificationsData& Data() { return LoadOrBlank<NotificationsData>(); }
    // Hands out a pointer, so changes made through it reach this object.
    std::any configObject() override { return &Config; }
};

/// The other mobile platform's bridge, which has no calls here.
class NotificationsIosWrapper {};

}  // namespace Orlo::Modules::inline NotificationsModule

#pragma once

#include "services/core/parameters.h"
#include "services/core/singleton.h"
#include "services/notifications/notifications_data.h"

namespace Orlo::Modules {

/// Schedules local notifications afresh whenever the player leaves or returns, and registers for push messages.
class Notifications : public AutoCreateManager<Notifications> {
public:
    using GameNotification = Modules::GameNotification;
    using Provider = std::function<std::vector<GameNotification>()>;

    struct UserData {
        std::string userId;
        std::vector<std::string> optOuts;
    };

    /// The load-time hook. A disabled module removes itself again.
    static void Initialize() { Create(); }

    /// The asset's settings under those of the remote section "OrloNotifications".
    static NotificationsData::NotificationsConfig Config();
    static bool IsEnabled();
    /// This platform needs no permission.
    static void AskForPermission() {}

    /// A scheduler is asked each time the player leaves, for as long as its owner keeps it.
    static void RegisterLocalScheduler(const std::shared_ptr<const Provider>& scheduler);
    static void ClearRegisterLocalSchedulers();
    /// The provider takes the place of the settings' retention texts. It is kept until it is replaced, so it must not
    /// refer to anything shorter-lived.
    static void RegisterCustomRetentationMessages(Provider customRetentationMessages);
    static void StartManually();

    static void SetUserPushData(const UserData& data);
    static void SetPushOptOuts(const std::vector<std::string>& names);
    static void SendRemoteNotificationToUser(const std::string& receiverId, const std::string& senderName,
                                             const std::string& message, const TextMap& parameters);

    void Created() override;
    void Start() override;

private:
    /// Null while the module is disabled.
    static Notifications* EnabledInstance() { return IsEnabled() ? Instance() : nullptr; }
    static bool MayRegisterForPush() { return EnabledInstance() && Config().PushEnable; }

    void OnApplicationPause(bool paused) override { Reschedule(paused); }
    void OnApplicationQuit() override { Reschedule(true); }
    void UpdatePlayerId();
    void StartScheduling();
    void Reschedule(bool isLeaving);
    void ScheduleFromSchedulers();
    void ScheduleRetention();
    static void Schedule(const GameNotification& notification);

    std::vector<std::weak_ptr<const Provider>> _schedulers;
    Provider _customRetentationMessages;
    bool _didStartup = false;
};

}  // namespace Orlo::Modules

/*
 * Decides which local notifications are pending and passes them to the plug-in. `Created` prepares
 * the plug-in and push registration, and `Start` or `StartManually` opens the way for scheduling.
 * From then on each pause, return or quit clears the plug-in's list and builds it again through
 * `Schedule`. Settings are fetched anew through `Config` at each decision, so a changed remote
 * value counts from the next call.
 */
#include "services/notifications/notifications.h"

#include "engine/core/random.h"
#include "platform/plugins/plugin.h"
#include "services/analytics/analytics.h"
#include "services/clock/app_date_time.h"
#include "services/core/device_info.h"
#include "services/core/player_profile.h"
#include "services/notifications/android_custom_notification.h"
#include "services/remote_config/remote_config.h"

namespace Orlo::Modules {
namespace {

using Settings = NotificationsData::NotificationsConfig;

/// The days come from a server, and a delay must fit 32 bits of seconds.
constexpr int MaxRetentionDays = 20'000;

void Call(const char* method, const auto&... args) {
    Platform::Plugins::Call(Platform::PluginClass::Notifications, method, args...);
}

}  // namespace

Settings Notifications::Config() {
    // The aliasing constructor gets an empty owner, so the pointer never frees the asset's
    // settings. The caller receives a copy.
    const std::shared_ptr<Settings> authored(std::shared_ptr<void>(), &NotificationsData::Data().Config);  // not owned
    return *RemoteConfig::Get("OrloNotifications", authored);
}

bool Notifications::IsEnabled() {
    const Settings config = Config();
    const bool isAndroid = Platform::Plugins::Get().platform == Platform::RuntimePlatform::Android;
    // The version limit counts on Android alone: with a minimum of 26, a device at 24 is disabled.
    return config.Enable && (!isAndroid || DeviceInfo::SystemSdkInt() >= config.MinSdkVersion);
}

void Notifications::RegisterLocalScheduler(const std::shared_ptr<const Provider>& scheduler) {
    Notifications* const module = EnabledInstance();
    if (!module) return;
    // Compares the shared pointers, not the functions behind them, so registering one pointer
    // twice still asks it once.
    const auto isSame = [&](const std::weak_ptr<const Provider>& known) { return known.lock() == scheduler; };
    if (std::ranges::none_of(module->_schedulers, isSame)) module->_schedulers.push_back(scheduler);
}

void Notifications::ClearRegisterLocalSchedulers() {
    if (Notifications* const module = EnabledInstance()) module->_schedulers.clear();
}

void Notifications::RegisterCustomRetentationMessages(Provider customRetentationMessages) {
    if (Notifications* const module = EnabledInstance()) {
        module->_customRetentationMessages = std::move(customRetentationMessages);
    }
}

void Notifications::StartManually() {
    // Calling this again is harmless to the list, which is cleared and rebuilt.
    if (Notifications* const module = EnabledInstance()) module->StartScheduling();
}

void Notifications::SetUserPushData(const UserData& data) {
    if (!data.userId.empty() && MayRegisterForPush()) Call("EnablePush", data.userId, data.optOuts);
}

void Notifications::SetPushOptOuts(const std::vector<std::string>& names) {
    if (!names.empty()) SetUserPushData({PlayerProfile::PlayerId(), names});
}

void Notifications::SendRemoteNotificationToUser(const std::string& receiverId, const std::string&,
                                                 const std::string& message, const TextMap&) {
    if (EnabledInstance()) Call("SendPush", receiverId, message, Platform::HashMap());
}

void Notifications::Created() {
    Managed::Created();
    if (!IsEnabled()) {
        SetEnabled(false);
        // Leaving here means that a disabled module neither listens for player ids nor initialises
        // the plug-in.
        return Owner().Destroy();
    }
    PlayerProfile::PlayerIdChanged().Add(this, &Notifications::UpdatePlayerId);
    Analytics::Initialize();
    RemoteConfig::Initialize();
    const NotificationsData& data = NotificationsData::Data();
    Call("Init", Platform::Activity(), data.ProjectId, data.GoogleCloudManagerAppId, false);
    // The id may have been known before the subscription above, in which case no change would
    // announce it. This has to follow "Init", as it may call the plug-in.
    UpdatePlayerId();
}

void Notifications::Start() {
    if (!NotificationsData::Data().disableAutomaticStartup) StartScheduling();
}

void Notifications::UpdatePlayerId() {
    if (const std::string id = PlayerProfile::PlayerId(); !id.empty() && Config().PushEnable) Call("EnablePush", id);
}

void Notifications::StartScheduling() {
    _didStartup = true;
    Reschedule(false);
}

void Notifications::Reschedule(bool isLeaving) {
    // Pauses and quits can arrive before scheduling was started, notably while it waits for
    // `StartManually`.
    if (!_didStartup) return;
    // Clearing first keeps a pause followed by a quit from scheduling everything twice. On a
    // return it also drops the schedulers' entries, while the retention days are counted afresh
    // from now.
    Call("Clear");
    if (isLeaving) ScheduleFromSchedulers();
    ScheduleRetention();
}

void Notifications::ScheduleFromSchedulers() {
    // Walks a copy, since a provider may register or clear schedulers while it runs. The locked
    // pointer below keeps the provider alive during its call.
    for (const std::weak_ptr<const Provider>& entry : std::vector(_schedulers)) {
        const std::shared_ptr<const Provider> scheduler = entry.lock();
        if (!scheduler) continue;
        for (const GameNotification& notification : (*scheduler)()) {
            if (notification.FireUtcDate > AppDateTime::UtcNow()) Schedule(notification);
        }
    }
}

void Notifications::ScheduleRetention() {
    const Settings config = Config();
    if (!config.RetentionEnable) return;
    // A registered provider replaces the settings even when it returns nothing; there is no
    // falling back to the configured texts.
    const std::vector<GameNotification> choices =
        _customRetentationMessages ? _customRetentationMessages() : config.RetentionNotifications;
    if (choices.empty()) return;

    for (const int days : config.RetentionDays) {
        // Picks for each day separately, so one text can serve several days. The copy leaves the
        // choices unchanged for the next pick.
        GameNotification notification = choices[Engine::Random::Range(0, static_cast<int>(choices.size()))];
        notification.AnalyticsId = "retention" + std::to_string(days);
        // A value of -3 is treated as 0 and 30,000 as 20,000, while the analytics id above keeps
        // the number as configured.
        notification.FireUtcDate = AppDateTime::UtcNow() + std::chrono::days(std::clamp(days, 0, MaxRetentionDays));
        Schedule(notification);
    }
}

void Notifications::Schedule(const GameNotification& notification) {
    if (!Config().LocalEnable) return;
    // Whole seconds, with the fraction cut off. The clock has moved on since the fire date was
    // set, so a retention day of 1 usually gives 86,399 rather than 86,400.
    const auto delay = static_cast<int>((notification.FireUtcDate - AppDateTime::UtcNow()) / std::chrono::seconds(1));
    // Puts the four values shared by these display calls first and the form's own values after
    // them.
    const auto display = [&](const char* method, const auto&... more) {
        Call(method, notification.AnalyticsId, notification.Title, notification.Message, delay, more...);
    };

    // The first match wins: a picture by address, then a bundled picture, then custom looks.
    // `BackgroundIcon` or `NotificationIcon` alone does not select the custom form.
    if (!notification.PictureUrl.empty()) {
        display("DisplayLaterWithUrlPicture", notification.PictureUrl, notification.PictureTitle,
                notification.PictureText);
    } else if (!notification.PictureName.empty()) {
        display("DisplayLaterWithLocalPicture", NotificationResource(notification.PictureName),
                notification.PictureTitle, notification.PictureText);
    } else if (!notification.BackgroundImage.empty() || !notification.TitleColor.empty() ||
               !notification.DescriptionColor.empty()) {
        Call("DisplayLaterWithCustomNotification", AndroidCustomNotification(notification, delay).ToJson());
    } else {
        display("DisplayLater");
    }
}

}  // namespace Orlo::Modules

/*
 * Converts a notification into the flat JSON object that the plug-in's custom display call takes.
 * The constructor copies the texts and colours, prefixes the three picture names, and takes a
 * delay that the caller has already worked out from the fire date.
 */
#pragma once

#include "services/notifications/game_notification.h"

namespace Orlo::Modules {

/// The plug-in's name for one of the application's notification pictures.
inline std::string NotificationResource(const std::string& name) {
    // "moon" becomes "notification_moon"; an empty name gives the bare prefix.
    return "notification_" + name;
}

/// A notification with its own background or colours, as the plug-in takes it.
struct AndroidCustomNotification {
    AndroidCustomNotification(const GameNotification& source, int delay)
        : backgroundImage(NotificationResource(source.BackgroundImage)),
          backgroundIcon(NotificationResource(source.BackgroundIcon)),
          notificationIcon(NotificationResource(source.NotificationIcon)),
          title(source.Title),
          titleColor(source.TitleColor),
          description(source.Message),
          descriptionColor(source.DescriptionColor),
          tag(source.AnalyticsId),
          delayInSeconds(delay) {}

    // The message travels as `description` and the analytics id as `tag`.
    std::string backgroundImage;
    std::string backgroundIcon;
    std::string notificationIcon;
    std::string title;
    std::string titleColor;
    std::string description;
    std::string descriptionColor;
    std::string tag;
    int delayInSeconds;

    // A new member has to be listed here as well, or `ToJson` leaves it out.
    JSON_FIELDS(backgroundImage, backgroundIcon, notificationIcon, title, titleColor, description, descriptionColor,
                tag, delayInSeconds)

    std::string ToJson() const { return Engine::Json::ToText(*this); }
};

}  // namespace Orlo::Modules

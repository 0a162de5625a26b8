/*
 * Describes one notification, whether it was read from settings or built in code; the fields that
 * are filled in decide which display form `Notifications::Schedule` picks.
 */
#pragma once

#include "engine/core/json.h"
#include "engine/core/time.h"

namespace Orlo::Modules {

struct GameNotification {
    std::string Message;
    std::string Title;
    std::string AnalyticsId;
    std::string PictureTitle;
    std::string PictureText;
    std::string PictureUrl;
    std::string PictureName;
    std::string PictureExtension;
    std::string BackgroundImage;
    std::string BackgroundIcon;
    std::string NotificationIcon;
    std::string TitleColor;
    std::string DescriptionColor;
    // Not among the JSON fields: whoever schedules the notification sets it in code, as retention
    // does for each of its days.
    Engine::DateTime FireUtcDate;

    JSON_FIELDS(Message, Title, AnalyticsId, PictureTitle, PictureText, PictureUrl, PictureName, PictureExtension,
                BackgroundImage, BackgroundIcon, NotificationIcon, TitleColor, DescriptionColor)
};

}  // namespace Orlo::Modules

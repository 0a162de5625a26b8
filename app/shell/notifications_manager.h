#pragma once

#include "metagame/caches/metagame_cache_collection.h"
#include "services/notifications/game_notification.h"

namespace Aerovant::Core {

/// Gives the notifications module the game's own texts for calling a player back.
class NotificationsManager {
public:
    explicit NotificationsManager(Metagame::MetagameCacheCollection& cacheCollection)
        : _cacheCollection(cacheCollection) {}

    void Initialize() const;
    /// Does its work once.
    void ScheduleRetentionNotifications();
    std::vector<Orlo::Modules::GameNotification> GetRetentionNotifications() const;

private:
    Ref<Metagame::MetagameCacheCollection> _cacheCollection;
    bool _retentionScheduled = false;
};

}  // namespace Aerovant::Core

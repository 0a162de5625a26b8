#pragma once

#include <string>

#include "engine/core/event.h"

namespace Orlo {

/// The player's id, kept from run to run for the modules that tag their work with it.
class PlayerProfile {
public:
    /// One stored text.
    class PlayerInfo {
    public:
        explicit PlayerInfo(std::string key) : _key(std::move(key)) {}

        const std::string& Info();
        /// An empty or unchanged value is ignored.
        void SetInfo(const std::string& value);

        /// Raised after the value has been saved.
        Engine::Event<> Changed;

    private:
        std::string _key;
        std::string _currentInfo;
    };

    static std::string PlayerId() { return StoredId().Info(); }
    static void SetPlayerId(const std::string& id) { StoredId().SetInfo(id); }
    static Engine::Event<>& PlayerIdChanged() { return StoredId().Changed; }

private:
    static PlayerInfo& StoredId();
};

}  // namespace Orlo

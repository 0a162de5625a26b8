#pragma once

#include "matchnet/models/team_type.h"
#include "matchnet/models/weapon.h"
#include "matchnet/models/wire.h"

namespace Aerovant::Networking {

/// Who dealt a hit, and with what.
struct DamageSource final : Scheme::ISerializable {
    std::string playerId;
    std::string playerName;
    Gameplay::TeamType team = Gameplay::TeamType::Attacker;
    Gameplay::Weapon weapon = Gameplay::Weapon::None;

    void OnSerialize(Scheme& scheme) override;
};

}  // namespace Aerovant::Networking

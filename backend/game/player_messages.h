#pragma once

#include "backend/rules/player.h"
#include "metagame/protos/player/player_aircraft.pb.h"

namespace Backend {

protos::Aircraft ToMessage(const OwnedAircraft& aircraft, const Player& owner);

/// The player's whole state, as the argument that an account reply carries for the game's hook.
std::string HookPayload(const Player& player);

}  // namespace Backend

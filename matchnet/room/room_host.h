#pragma once

#include "matchnet/room/game_room.h"

namespace Aerovant::Networking {

/// Builds a room in the current world and opens its port. Throws when the port cannot be had.
GameRoom& OpenRoom(int port);

/// Runs the room's world in real time until it quits. There is no frame rate: a frame runs at once when a datagram
/// comes or a timer is due, and in between the thread sleeps.
void RunRoom(const GameRoom& room);

}  // namespace Aerovant::Networking

#pragma once

#include "matchnet/room/game_room.h"

namespace Aerovant::Networking {

/// Builds a room in the current world and opens its port. Throws when the port cannot be had.
GameRoom& OpenRoom(int port, bool hasTransportThread = true);

/// Opens a room and runs its world in real time until it terminates, which SIGINT makes it do at once. There is no
/// frame rate: one thread sleeps on the socket, and runs a frame whenever a datagram comes or a timer is due.
void RunRoom(int port);

}  // namespace Aerovant::Networking

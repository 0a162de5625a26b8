#pragma once

#include "matchnet/client/networking_manager.h"

// A jet gets its aircraft model when the match sets it up.
namespace Aerovant::Content {

/// With the match's camera under it.
void BuildPlayerJet(Object& root, Networking::NetworkingManager& network);
/// Inactive until its slot turns out to be free.
void BuildBotJet(Object& root, int slot, Networking::NetworkingManager& network);
/// The replica of another player's jet; inactive.
void BuildRemoteJet(Object& root);

}  // namespace Aerovant::Content

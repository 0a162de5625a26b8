#pragma once

namespace Aerovant::Content {

/// Gives the current world the game's scenes and assets.
void RegisterContent();

/// Starts the game in the current world, which has its content and its settings. The rest happens as it is stepped.
void Boot();

}  // namespace Aerovant::Content

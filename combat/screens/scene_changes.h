#pragma once

#include "app/framework/scene_wireframe.h"
#include "app/widgets/view_controller_factory.h"

// The way into a match and back. Both take effect in a later frame, and outlast the screen that asks for them.
namespace Aerovant::Views {

inline constexpr int MatchTeamSize = 3;

/// Loads the match that `MatchData` describes, and presents its screen.
void EnterMatch(Framework::ISceneWireframe& wireframe, Core::IViewControllerFactory& factory);
void ReturnToHangar(Framework::ISceneWireframe& wireframe, Core::IViewControllerFactory& factory);

}  // namespace Aerovant::Views

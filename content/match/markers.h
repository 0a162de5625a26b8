#pragma once

#include <string>

#include "combat/entities/jet_components.h"
#include "combat/targeting/targeteable_component.h"

namespace Aerovant::Content {

/// Makes the object something to shoot at, with a name and a health bar on the HUD.
Gameplay::TargeteableComponent& AddTarget(Object& entity);

/// Adds an inactive child that, once active, puts the entity on the radar. `kind` is "jet" or "ship".
Object& AddRadarMarker(Object& entity, const std::string& kind);

}  // namespace Aerovant::Content

#pragma once

#include "combat/flight/flight_components.h"
#include "engine/ui/ui.h"
#include "matchnet/client/networking_manager.h"

namespace Aerovant::Gameplay {

/// Shows the accelerometer, the tilt input and the ping while the debug switch asks for them.
class DebugText : public Component {
public:
    void Update() override;

    Ref<Object> labelsContainer;
    Ref<GyroComponent> gyroComponent;
    Ref<Networking::NetworkingManager> networkingManager;
    Ref<Ui::Text> accelerometerLabel;
    Ref<Ui::Text> gyroDataLabel;
    Ref<Ui::Text> pingLabel;
};

}  // namespace Aerovant::Gameplay

#pragma once

#include <string>
#include <vector>

#include "combat/convoy/follow_path.h"
#include "combat/convoy/ship_part.h"
#include "combat/entities/components_container.h"
#include "combat/replication/relay_routes.h"
#include "combat/targeting/targeteable_component.h"

namespace Aerovant::Gameplay::inline GameplayConvoy {

/// One ship of the convoy. It sinks when its last part is destroyed.
class Ship : public GameComponent<Ship> {
public:
    void Enabled() override;
    void Start() override;
    void Disabled() override { _routes.Close(); }

    const std::vector<Ref<ShipPart>>& ShipParts() const { return parts; }
    int AlivePartCount() const { return _alivePartCount; }
    Gameplay::FollowPath& FollowPath() const { return *followPath; }

    Event<const Culprit&> OnDestroyedPart;
    Event<const Culprit&> OnDestroyedShip;

    std::string id;  ///< the same on every device
    Ref<NetworkingManager> networkingManager;
    Ref<TargeteableComponent> targeteableComponent;
    Ref<Object> radarEntity;  ///< inactive until the match begins, since the radar only pins what is created after it
    Ref<Gameplay::FollowPath> followPath;
    const ShipData* data = nullptr;
    std::vector<Ref<ShipPart>> parts;  ///< inactive; the first `ShipData::PartCount` of them take part

private:
    void HandlePartDamaged(ShipPart& part, float damage, const Culprit& source);
    void HandleTakeDamage(const ShipTakeDamageArgs& args);
    void HandlePartDestroyed(const Culprit& source);
    void Sink();

    RelayRoutes _routes;
    int _alivePartCount = 0;
};

}  // namespace Aerovant::Gameplay::inline GameplayConvoy

/*
 * Damage to a part is not applied where it is reported: it goes out as a TakeDamage message, and
 * HandleTakeDamage applies it to the part's health when the message arrives. A part's destruction
 * then comes back through its OnDestroy event and lowers the count set in Start, and the last one
 * sinks the ship.
 */
#include "combat/convoy/ship.h"

#include "engine/tween/tween.h"

namespace Aerovant::Gameplay::inline GameplayConvoy {
namespace {

constexpr float SinkDepth = 30;
constexpr float SinkSeconds = 10;

}  // namespace

void Ship::Enabled() {
    for (const Ref<ShipPart>& part : parts) {
        part->OnDamage.Add(WhileEnabled(), std::bind_front(&Ship::HandlePartDamaged, this));
        part->OnDestroy.Add(WhileEnabled(), [this](ShipPart&, const Culprit& source) { HandlePartDestroyed(source); });
    }
    _routes.Open(*networkingManager, id);
    _routes.Receive<ShipTakeDamageArgs>(Route::TakeDamage,
                                        [this](float, const ShipTakeDamageArgs& args) { HandleTakeDamage(args); });
}

void Ship::Start() {
    // Capped by the parts that exist: a PartCount of 5 with 3 parts gives 3, so the count can
    // still reach zero.
    _alivePartCount = std::min(data->PartCount(), static_cast<int>(parts.size()));
    for (int i = 0; i < _alivePartCount; ++i) parts[i]->Owner().SetActive(true);
}

void Ship::HandlePartDamaged(ShipPart& part, float damage, const Culprit& source) {
    ShipTakeDamageArgs args;
    args.PartIndex = part.index;
    args.Damage = damage;
    if (source) args.SourceId = source->playerId;
    _routes.SendEvent(Route::TakeDamage, args);
}

void Ship::HandleTakeDamage(const ShipTakeDamageArgs& args) {
    // The index comes from a message, so it is checked before use; damage to a part that is no
    // longer live is dropped too.
    if (args.PartIndex < 0 || args.PartIndex >= std::ssize(parts) || !parts[args.PartIndex]->IsLive()) {
        return Log::Warning("Dropped damage to part {} of {}, which has no such part", args.PartIndex, id);
    }
    DamageSource source;
    source.playerId = args.SourceId;
    parts[args.PartIndex]->healthComponent->DoTakeDamage(args.Damage, source);
}

void Ship::HandlePartDestroyed(const Culprit& source) {
    OnDestroyedPart(source);
    if (--_alivePartCount != 0) return;

    targeteableComponent->SetEnabled(false);
    radarEntity->SetActive(false);
    // FollowPath sets the pose every fixed step and would undo the sinking.
    followPath->SetEnabled(false);
    OnDestroyedShip(source);
    Sink();
}

void Ship::Sink() {
    Object* const ship = &Owner();
    Tween::To(
        *ship, [ship] { return ship->Position(); }, [ship](Vec3 position) { ship->SetPosition(position); },
        ship->Position() - Axis::Up * SinkDepth, SinkSeconds)
        .OnComplete([ship] { ship->Destroy(); });
}

}  // namespace Aerovant::Gameplay::inline GameplayConvoy

/*
 * Translates the stored account into the messages that the game reads. `ToMessage` converts one
 * aircraft and `HookPayload` the whole account, calling `ToMessage` for each aircraft. Stored
 * moments are divided by 1000 on the way, since the messages carry Unix seconds.
 */
#include "backend/game/player_messages.h"

#include "metagame/protos/encoding.h"
#include "metagame/protos/player/authenticate.pb.h"

namespace Backend {
namespace {

/// The first day of the year 1, which the game reads as no recharge running. It would take 0 for one that is overdue.
constexpr int64_t NoRecharge = -62'135'596'800;

}  // namespace

protos::Aircraft ToMessage(const OwnedAircraft& aircraft, const Player& owner) {
    protos::Aircraft message;
    message.set_id(aircraft.id);
    message.set_aircraftid(aircraft.aircraftId);
    // The selection is kept by `aircraftId`, the kind of aircraft, and not by the `id` sent above.
    message.set_selected(aircraft.aircraftId == owner.State().selectedAircraftId);
    message.mutable_upgrades()->insert(aircraft.levels.begin(), aircraft.levels.end());
    if (const auto& delivery = aircraft.delivery) {
        protos::PendingDelivery& pending = *message.mutable_pendingdelivery();
        pending.set_itemid(delivery->upgradeId);
        // This is how long the delivery takes, while the next field is the moment it was ordered.
        // An order at 5000 ms with 60 seconds goes out as 60 and 5.
        pending.set_delivertime(delivery->seconds);
        pending.set_createdatunix(delivery->orderedAt / 1000);
        // Claimable from the very millisecond it falls due. The flag is a snapshot, so it does not
        // change in a message already sent.
        pending.set_claimable(delivery->DueAt() <= owner.Now());
    }
    return message;
}

std::string HookPayload(const Player& player) {
    const Account& account = player.State();
    protos::AuthenticateResponse state;  // `CreateAccountResponse` has the same fields, and the name does not travel
    state.set_playerid(account.id);
    state.set_playername(account.name);
    state.set_playerflagid(account.countryCode);
    state.set_playerhardcurrency(account.hardCurrency);
    state.set_playersoftcurrency(account.softCurrency);
    state.set_playerxp(account.xp);
    state.set_wins(account.wins);
    state.set_losses(account.losses);
    state.set_namechanges(account.nameChanges);
    state.mutable_playeronboarding()->insert(account.onboarding.begin(), account.onboarding.end());
    state.mutable_playerenergy()->set_charges(account.fuel);
    state.mutable_playerenergy()->set_freerechargestartedatunix(
        account.rechargingSince ? *account.rechargingSince / 1000 : NoRecharge);
    for (const OwnedAircraft& owned : account.aircraft) {
        // The reference is bound to the element just added, not to a temporary. A pending delivery
        // is sent twice: inside its aircraft and in the flat list.
        const protos::Aircraft& aircraft = *state.add_aircrafts() = ToMessage(owned, player);
        if (aircraft.has_pendingdelivery()) *state.add_pendingdeliveries() = aircraft.pendingdelivery();
    }
    // The result is a JSON array with one string in it, and that string is itself the JSON text of
    // the state.
    return Engine::Json::ToText(std::vector{protos::ToPlainJson(state)});
}

}  // namespace Backend

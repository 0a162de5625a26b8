/*
 * Changes the player's profile in the cache first and then sends the same change to the server, so
 * the cache does not wait for a reply. A name change also prepares an undo, which is joined to the
 * caller's failure callback. Completing an onboarding step sends a request only if the cache
 * accepts the step.
 */
#include "metagame/requestors/metagame_player_requestor.h"

#include "engine/core/json_library.h"
#include "metagame/protos/requests/base.pb.h"
#include "metagame/protos/requests/update_onboarding.pb.h"
#include "metagame/protos/routes.h"
#include "metagame/velora/serializers.h"

namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors {

namespace Routes = protos::Routes;

void MetagamePlayerRequestor::ChangeName(const std::string& name, Action success, FailureCallback failure) {
    const Json::Value body{{"name", name}};
    // Captures the old name and count when the lambda is made, which has to be before
    // `UpdatePlayerName`; later it would capture the new name and restore nothing.
    const auto undo = [this, oldName = _playerCache.Name(), oldChanges = _playerCache.NameChanges()] {
        _playerCache.SetName(oldName);
        _playerCache.SetNameChanges(oldChanges);
        // Notifies after both setters, so observers find the old name and the old count together.
        _playerCache.NotifyObservers();
    };
    _playerCache.UpdatePlayerName(name);
    Send<Json::Value>(Routes::ChangeName, body, std::move(success), Undoing(undo, std::move(failure)));
}

void MetagamePlayerRequestor::ChangeFlag(const std::string& countryCode, Action success, FailureCallback failure) {
    const Json::Value body{{"countryCode", countryCode}};
    _playerCache.UpdatePlayerCountry(countryCode);
    Send<Json::Value>(Routes::ChangeFlag, body, std::move(success), std::move(failure));
}

void MetagamePlayerRequestor::CompleteOnboardingStep(const std::string& stepName, Action success,
                                                     FailureCallback failure) {
    // When the cache returns false, no request is sent and neither callback runs.
    if (!_playerCache.AddOnboardingStepCompleted(stepName)) return;
    protos::UpdateOnboardingArgs args;
    // Sends the whole map, not just the new step: with two entries already there, a third step
    // sends three. It is filled after the step was added, or that step would be missing.
    for (const auto& [step, value] : _playerCache.Onboarding()) (*args.mutable_onboarding())[step] = value;
    Send<protos::Response>(Routes::UpdateOnboarding, args, std::move(success), std::move(failure));
}

void MetagamePlayerRequestor::ChangeXP(int64_t xp, Action success, FailureCallback failure) {
    const Json::Value body{{"xp", xp}};
    // Sets the total rather than adding a gain: 500 means 500, whatever the player had before.
    _playerCache.UpdatePlayerXP(xp);
    Send<Json::Value>(Routes::ChangeXP, body, std::move(success), std::move(failure));
}

void MetagamePlayerRequestor::ChangeHardCurrency(int64_t hardCurrency, Action success, FailureCallback failure) {
    const Json::Value body{{"hardCurrency", hardCurrency}};
    // The new balance itself, unlike the signed change that `AddHardCurrency` takes.
    _playerCache.UpdatePlayerHardCurrency(hardCurrency);
    Send<Json::Value>(Routes::ChangeHardCurrency, body, std::move(success), std::move(failure));
}

void MetagamePlayerRequestor::ChangeSoftCurrency(int64_t softCurrency, Action success, FailureCallback failure) {
    const Json::Value body{{"softCurrency", softCurrency}};
    _playerCache.UpdatePlayerSoftCurrency(softCurrency);
    Send<Json::Value>(Routes::ChangeSoftCurrency, body, std::move(success), std::move(failure));
}

}  // namespace Aerovant::Metagame::inline MetagameVelora::inline Network::inline Requestors

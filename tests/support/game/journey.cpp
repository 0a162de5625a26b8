/*
 * Launches the game against its backend and works its screens by polling them. The waits on a path
 * go through Await, which turns a timeout into an exception that names the path and the state it
 * did not reach.
 */
#include "tests/support/game/journey.h"

#include "metagame/requestors/metagame_requestor_collection.h"

namespace Testing {
namespace {

void Await(std::string_view path, const char* state, const std::function<bool()>& condition) {
    if (!WaitUntil(condition, 60)) throw std::runtime_error(fmt::format("\"{}\" was never {}", path, state));
}

}  // namespace

void Journey::Launch() {
    if (!backend) backend.emplace(backendOptions);
    game.Launch(backend->SettingsFile());
    // A skipper from an earlier launch refers to that launch's onboarding. With `onboarded` off
    // none takes its place.
    _onboardingSkipper.reset();
    if (!onboarded) return;
    _onboardingSkipper.emplace(*Onboarding::OnboardingController::Instance());
    Framework::OnboardingPresenter() = Ref<Framework::IOnboardingPresenter>(&*_onboardingSkipper);
}

void Journey::LaunchToHangar() {
    Launch();
    WaitFor("HangarView");
}

void Journey::Relaunch() {
    bool answered = false;
    // Selects the aircraft that is selected already, so the player's choice stays the same and the
    // answer only marks that the server has caught up.
    game.Session().Requestors()->Aircraft().SelectAircraft(game.Caches().Aircrafts().SelectedAircraft()->AircraftId,
                                                           [&] { answered = true; });
    if (!WaitUntil([&] { return answered; })) throw std::runtime_error("The server never answered");
    LaunchToHangar();
}

void Journey::WaitFor(std::string_view path) {
    Await(path, "shown", [&] { return Driver::IsShown(path); });
}

void Journey::WaitUntilGone(std::string_view path) {
    Await(path, "gone", [&] { return !Driver::Find(path); });
}

void Journey::TapWhenReady(std::string_view path) {
    Await(path, "within reach", [&] { return Driver::CanTap(path); });
    Driver::Tap(path);
}

}  // namespace Testing

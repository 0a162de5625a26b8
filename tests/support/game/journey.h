#pragma once

#include <gmock/gmock.h>

#include "tests/support/game/driver.h"
#include "tests/support/game/onboarding_skipper.h"
#include "tests/support/game/running_game.h"
#include "tests/support/local_backend.h"
#include "tests/support/log_recorder.h"
#include "tests/support/stepping.h"

namespace Testing {

using namespace Aerovant;

/// One player's game against a backend of its own.
class Journey : public testing::Test, public Tracked {
protected:
    ~Journey() override { Expire(); }

    /// Starts the backend with `backendOptions`, unless it was started before, and launches the game.
    void Launch();
    /// The same, and waits for the main menu.
    void LaunchToHangar();
    /// Quits once the server has answered all that was sent, and launches to the main menu again.
    void Relaunch();

    /// These wait in real time, and throw when it takes too long.
    static void WaitFor(std::string_view path);
    static void WaitUntilGone(std::string_view path);
    static void TapWhenReady(std::string_view path);

    LogRecorder log;
    BackendOptions backendOptions;
    std::optional<LocalBackend> backend;
    RunningGame game;
    /// Off: the player meets the onboarding as a new player does, instead of having been through it.
    bool onboarded = true;

private:
    std::optional<OnboardingSkipper> _onboardingSkipper;
};

}  // namespace Testing

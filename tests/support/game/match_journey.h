#pragma once

#include "combat/hud/gameplay_view.h"
#include "tests/support/game/journey.h"

namespace Testing {

using namespace Aerovant::Gameplay;

/// A journey that leads from the main menu into matches.
class MatchJourney : public Journey {
protected:
    /// Launches to the main menu with that tuning patch, and waits until the clock can be trusted.
    void Start(std::string tuning = "{}");
    /// Quits once the server has answered all that was sent, and starts again.
    void Restart();

    /// From the main menu; it launches the game first, if need be.
    void OpenBattleScreen();
    /// Up to the start of the countdown.
    void EnterPractice(TeamType side);
    static void SitOutCountdown();
    /// The bots hang in the air from now on, so that only the test makes things happen.
    static void GroundBots();
    /// A running practice match with grounded bots.
    void StartQuietPractice(TeamType side = TeamType::Attacker);

    static GameplayView& Hud();
    static Object& Player();
    /// In practice, the odd slots are the enemy's.
    static Object& Bot(int slot);
    /// `offset` is to the right of, above and ahead of the player's jet.
    static void PutAhead(Object& jet, Vec3 offset);
    /// With no killer it is a crash.
    static void Destroy(Object& victim, const Object* killer = nullptr, Weapon weapon = Weapon::Rifle);
    static void SinkConvoy();
    /// Holds keys for that long, and lets go.
    static void HoldKeys(std::initializer_list<Key> keys, double seconds = 0.05);
    /// The texts of all shown labels below a node, joined by spaces.
    static std::string TextsIn(const Object& node);
};

}  // namespace Testing

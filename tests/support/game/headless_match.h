#pragma once

#include <optional>
#include <vector>

#include "app/data/tick_system.h"
#include "combat/match/match_controller.h"

namespace Testing {

using namespace Aerovant;
using namespace Aerovant::Gameplay;

/// The real match scene in the current world, with a notebook in place of the HUD and no countdown to speak of.
class HeadlessMatch : public Tracked, public IMatchHud {
public:
    struct Death {
        std::optional<Combatant> cause;
        Combatant target;
        Weapon weapon;
    };

    struct Result {
        TeamType winner;
        int xp;
        int hard;
        int soft;
    };

    static Metagame::MatchData Practice(TeamType playerTeam);

    /// Loads the scene and sets the match up. A practice match is running two frames later.
    explicit HeadlessMatch(const Metagame::MatchData& data);
    virtual ~HeadlessMatch() = default;

    MatchController& Controller() const { return *_controller; }
    Object& Player() const { return _controller->playerJet->Owner(); }
    Object& Bot(int slot) const { return _controller->bots.at(slot)->Owner(); }

    /// Steps a match that is running to its end, with a bot in the player's jet too. Returns the seconds it took.
    double LetBotsPlay();

    void ShowBriefing(TeamType, int) override {}
    void AddPlayer(const std::string& playerName, const Ui::Sprite&, TeamType team) override {
        pilots.push_back({playerName, team});
    }
    Task<> CountDown() override;
    void HideBriefing() override { hasStarted = true; }
    void SetTimer(float seconds) override { timer = seconds; }
    void AppendLog(const std::optional<Combatant>& cause, const Combatant& target, Weapon weapon) override {
        deaths.push_back({cause, target, weapon});
    }

    std::vector<Combatant> pilots;
    std::vector<Death> deaths;
    std::optional<Result> result;
    float timer = 0;
    bool hasStarted = false;
    bool hasFailed = false;

private:
    Core::TickSystem _ticks;
    Metagame::MetagameCacheCollection _caches;
    Ref<MatchController> _controller;
};

}  // namespace Testing

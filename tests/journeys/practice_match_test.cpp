/*
 * Plays practice matches against bots through the game's own screens and checks what the player
 * reads there, from the countdown through kills, deaths and respawns to the result and the return
 * to the hangar. Tests that need special rules put them into backendOptions.tuning before they
 * enter the app. StepFor and StepUntil carry a test through match events, while WaitUntil is used
 * where the backend connection or a reply has to show its effect. Slots and names are one apart:
 * the player is slot 0 and Bot(1) appears on screen as "Bot 2".
 */
#include "app/data/tick_system.h"
#include "combat/damage/jet_health_system.h"
#include "combat/match/jet_roles.h"
#include "combat/replication/jet_sync_system.h"
#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "tests/support/game/match_journey.h"

namespace Testing {
namespace {

class PracticeMatch : public MatchJourney {
protected:
    /// Name, targets (of an attacker), kills, deaths and lives.
    static std::string AllyRow(int row) { return TextsIn(Hud().scoreTableController->allyPlayersInfo[row]->Owner()); }
    // Same order as AllyRow. A defender's row has no targets column, so "Bot 2 0 1 2" reads as 0
    // kills, 1 death and 2 lives.
    static std::string EnemyRow(int row) { return TextsIn(Hud().scoreTableController->enemyPlayersInfo[row]->Owner()); }
    // The killer's name comes before the victim's. With no killer the victim's name stands alone,
    // and an empty string means nobody has been shot down yet.
    static std::string Feed() { return TextsIn(Driver::Require("KillFeed")); }
    static bool IsFlying() { return Player().Require<JetHealthSystem>().IsAlive(); }

    std::string Me() const { return game.Caches().Player().Name(); }
};

TEST_F(PracticeMatch, AnAttackerLocksOnKillsIsShotDownRespawnsAndWins) {
    // A machine gun range of 1 keeps the gun out of the fight, so the kill below has to come from
    // the missile.
    backendOptions.tuning = R"({"bot_health": {"Health": 50, "Lives": 3}, "player_health": {"Lives": 3},
                                "player_weapons": {"MachineGun": {"MaxDistance": 1}}})";
    LaunchToHangar();
    // Fuel and coins are noted before the match, because the end of the test expects practice to
    // have cost and earned nothing.
    const int fuel = game.Caches().Energy().Charges();
    const int64_t coins = game.Caches().Player().SoftCurrency();

    EnterPractice(TeamType::Attacker);
    EXPECT_EQ(TextsIn(Driver::Require("Countdown/Allies/Tags")), Me() + " Bot 3 Bot 5");
    EXPECT_EQ(TextsIn(Driver::Require("Countdown/Enemies/Tags")), "Bot 2 Bot 4 Bot 6");
    EXPECT_TRUE(Driver::IsShown("Countdown/Attack"));
    StepFor(1.5);
    EXPECT_EQ(Driver::TextOf("Countdown/Count"), "3");
    Driver::ScreenshotAllShapes("countdown");
    GroundBots();
    SitOutCountdown();

    // Bot(1) is an enemy and Bot(2) an ally who is placed nearer, at 700 against 1200. The feed
    // must still name Bot 2, which shows that the lock passed over the closer friend.
    PutAhead(Bot(1), {60, 20, 1200});
    PutAhead(Bot(2), {-150, 10, 700});
    ASSERT_TRUE(StepUntil([] { return Hud().targetScreen->aimCharge->color == Hud().targetScreen->ChargedColor; }));
    Driver::ScreenshotAllShapes("hud-lock");
    Driver::Tap("MissileButton");
    ASSERT_TRUE(StepUntil([] { return !Feed().empty(); }));
    StepFor(0.5);
    EXPECT_EQ(Feed(), Me() + " Bot 2");
    EXPECT_EQ(Driver::Require("KillFeed/Weapon").Require<Ui::Image>().sprite, Hud().deathLogView->missileImage);
    EXPECT_TRUE(Driver::IsShown("DestroyedToast"));
    Driver::Screenshot("hud-kill");

    Driver::Tap("ScoresButton");
    // 0 targets, 1 kill, 0 deaths and all 3 lives. The victim's row below has gone from 3 lives to
    // 2.
    EXPECT_EQ(AllyRow(0), Me() + " 0 1 0 3");
    EXPECT_EQ(EnemyRow(0), "Bot 2 0 1 2");
    Driver::ScreenshotAllShapes("score-table");
    Driver::Tap("ScoresButton");
    EXPECT_FALSE(Driver::IsShown("ScoreTable"));

    PutAhead(Bot(3), {0, 0, 900});
    Bot(3).LookAt(Player().Position());
    Bot(3).Require<JetMissileSystem>().Shoot(Player().Get<TargeteableComponent>());
    EXPECT_TRUE(StepUntil([] { return Driver::Require("MissileWarning").Require<Ui::Group>().alpha > 0.8f; }, 1));
    Driver::ScreenshotAllShapes("missile-warning");

    // The second argument is the jet that gets the credit. The death is forced here, so the rows
    // below don't depend on whether the missile fired above hits.
    Destroy(Player(), &Bot(3));
    StepFor(0.6);
    // The table is opened while the player is dead, so that the check after the respawn can show
    // that flying again closes it.
    Driver::Tap("ScoresButton");
    EXPECT_EQ(Driver::TextOf("Respawn/DeathCause"), "You've been killed by <color=#FF5977>Bot 4</color>");
    EXPECT_TRUE(Hud().scoreTableController->enemyPlayersInfo[1]->killerHighlight->IsActive());
    EXPECT_EQ(AllyRow(0), Me() + " 0 1 1 2");
    EXPECT_EQ(EnemyRow(1), "Bot 4 1 0 3");
    EXPECT_THAT(Feed(), testing::StartsWith("Bot 4 " + Me()));
    Driver::ScreenshotAllShapes("respawn");
    ASSERT_TRUE(StepUntil(IsFlying));
    EXPECT_FALSE(Driver::IsShown("ScoreTable"));
    EXPECT_EQ(Driver::TextOf("LivesLeft"), "Lives left: 2");

    // Puts the jet 700 behind the first ship, measured along the jet's own heading, and 160 above
    // it, so the convoy lies ahead in the screenshot.
    Player().SetPosition(ComponentsContainer<Ship>::First().Owner().Position() - Player().Forward() * 700.f +
                         Axis::Up * 160.f);
    StepFor(0.5);
    Driver::Screenshot("hud-convoy");
    SinkConvoy();
    WaitFor("Result/Victory");
    // Sinking the convoy raises only the targets, from 0 to 12. Kills, deaths and lives stay as
    // they were after the respawn.
    EXPECT_EQ(AllyRow(0), Me() + " 12 1 1 2");
    EXPECT_EQ(Driver::TextOf("Result/Coins"), "+0");
    Driver::ScreenshotAllShapes("victory");

    Driver::Tap("ContinueButton");
    WaitFor("HangarView");
    EXPECT_EQ(game.Caches().Energy().Charges(), fuel);
    EXPECT_EQ(game.Caches().Player().SoftCurrency(), coins);
    EXPECT_EQ(game.Caches().Player().TotalBattles(), 0);
}

TEST_F(PracticeMatch, ADefenderWinsWhenTheConvoyArrivesAndTheTableTellsWhatTheBotsDid) {
    // An ETA of 45 gives the "0:45" read below, and the match ends in the defenders' favour when
    // it runs out.
    backendOptions.tuning = R"({"convoy": {"StartingEta": 45}, "bot_health": {"Health": 30}})";
    EnterPractice(TeamType::Defender);
    EXPECT_TRUE(Driver::IsShown("Countdown/Defend"));
    SitOutCountdown();
    EXPECT_EQ(Driver::TextOf("TimeLeft"), "0:45");
    HandToBotPilot(Player());
    StepFor(20);
    Driver::Screenshot("hud-defending");
    ASSERT_TRUE(StepUntil([] { return Hud().endView->IsLive(); }));
    EXPECT_TRUE(Driver::IsShown("Result/Victory"));

    int deaths = 0;
    // With the player defending, even slots are allies and odd slots are attackers. Halving the
    // slot gives the row: slot 3 is enemy row 1 and slot 4 is ally row 2. Rows therefore follow
    // slot order, not score. Nothing steps between the reads, so table and components show the
    // same moment.
    for (int slot = 0; slot < 6; ++slot) {
        const Object& jet = slot == 0 ? Player() : Bot(slot);
        const auto& score = jet.Require<ScoreComponent>();
        const bool isAttacker = slot % 2 == 1;
        EXPECT_EQ(isAttacker ? EnemyRow(slot / 2) : AllyRow(slot / 2),
                  fmt::format("{} {}{} {} {}", jet.Require<NameComponent>().playerName,
                              isAttacker ? fmt::format("{} ", score.Targets.Value) : "", score.Kills.Value,
                              score.Deaths.Value, jet.Require<HealthComponent>().Lives));
        deaths += score.Deaths.Value;
    }
    // Without a single death the comparison above would hold for rows of mostly zeros and prove
    // little.
    EXPECT_GT(deaths, 0);
}

TEST_F(PracticeMatch, WithNoLivesLeftThePlayerWatchesTheDefeat) {
    // One life means the first death is final, so no respawn panel may appear. The short ETA
    // brings the end of the match soon after.
    backendOptions.tuning = R"({"convoy": {"StartingEta": 5}, "player_health": {"Lives": 1}})";
    StartQuietPractice();
    Destroy(Player());
    StepFor(1);
    EXPECT_FALSE(Driver::IsShown("Respawn"));
    EXPECT_EQ(Feed(), Me());

    const Vec3 firstView = Camera::Main()->Owner().Position();
    Driver::Tap("DeadCamera");
    Step(2);
    // A tap on the dead player's view must move the camera to a clearly different place, not just
    // let it drift.
    EXPECT_GT(Distance(Camera::Main()->Owner().Position(), firstView), 100);
    Driver::Screenshot("no-lives-left");

    ASSERT_TRUE(StepUntil([] { return Driver::IsShown("Result/Defeat"); }));
    Driver::ScreenshotAllShapes("defeat");
}

TEST_F(PracticeMatch, AnInstantRespawnIsPaidOnceAndALateReplyLeavesTheFlyingJetAlone) {
    // The respawn time of 1000 keeps the ordinary respawn from getting in first. 29 diamonds pay
    // for two respawns at 10 each and leave 9, too few for a third.
    backendOptions.tuning = R"({"new_player": {"HardCurrency": 29}, "player_health": {"TimeToRespawn": 1000},
                                "purchasables": {"DirectPurchases": {"instant.respawn": {"Price": {"Hard": 10}}}}})";
    StartQuietPractice();
    const auto diamonds = [&] { return game.Caches().Player().HardCurrency(); };
    // Taken before the first death, to show later that dying and respawning don't shift the
    // table's layout.
    const Rect table = Hud().scoreTableController->table->ScreenRect();
    auto& health = Player().Require<JetHealthSystem>();
    int respawnsAnnounced = 0;
    health.OnJetRespawned.Add(this, [&] { ++respawnsAnnounced; });

    Destroy(Player());
    EXPECT_FALSE(Driver::IsShown("DeathCause"));
    Hud().respawnView->instantRespawn->OnClick();  // twice within a frame, so that no reply can come between
    Hud().respawnView->instantRespawn->OnClick();
    ASSERT_TRUE(WaitUntil(IsFlying));
    EXPECT_EQ(respawnsAnnounced, 1) << "the other devices have to hear of it";

    Destroy(Player());
    Hud().respawnView->instantRespawn->OnClick();
    // The jet is already flying again when the reply to the purchase comes in. That reply may
    // still take the diamonds, but must not respawn the jet a second time.
    health.RespawnJet();
    // One paid respawn leaves 19, so a balance below that shows that the late purchase has gone
    // through. Only then is the count of 2 meaningful: one paid respawn and one direct call.
    ASSERT_TRUE(WaitUntil([&] { return diamonds() < 19; }));
    EXPECT_EQ(diamonds(), 9);
    EXPECT_EQ(respawnsAnnounced, 2);
    EXPECT_EQ(Hud().scoreTableController->table->ScreenRect(), table);

    Destroy(Player());
    EXPECT_FALSE(Hud().respawnView->instantRespawn->IsInteractable());
}

TEST_F(PracticeMatch, ResumingWithoutTheServerKeepsTheMatchAndTheHangarReconnectsAfterIt) {
    StartQuietPractice();
    // Both Refs turn false once their object is gone, so they tell a surviving jet or session from
    // a newly made one.
    const Ref<Object> jet = Player();
    const Ref session = game.Session();
    backend->Kill();
    // The client has to notice the loss before the pause, or the resume would not be tested
    // without a connection.
    ASSERT_TRUE(WaitUntil([&] { return game.Session().Client().IsDisconnected(); }));
    Application::Get().NotifyPause(true);
    Application::Get().NotifyPause(false);
    StepFor(1);
    EXPECT_TRUE(jet) << "the match goes on";
    EXPECT_TRUE(session);
    EXPECT_EQ(Scenes::Get().Active().Name(), "MatchScene");

    // The server must be back before the player leaves, since the hangar connects anew on arrival.
    backend->Restart();
    Driver::Tap("LeaveButton");
    WaitUntilGone("LoadingView");
    WaitFor("HangarView");
    EXPECT_FALSE(session) << "the hangar starts a new session";
    EXPECT_TRUE(game.Session().Client().IsConnected());
}

TEST_F(PracticeMatch, TheHangarsTimersRestDuringAMatch) {
    struct Counter final : Core::ITickRunner {
        void ExecuteOnTick() override { ++ticks; }
        int ticks = 0;
    } counter;
    LaunchToHangar();
    Scenes::Get().FindComponent<Core::TickSystem>()->AddRunner(counter);
    StepFor(0.5);
    EXPECT_GT(counter.ticks, 0);

    StartQuietPractice();
    // Read only once the match is running, so ticks from the hangar and the way into the match
    // don't count against it.
    const int inMatch = counter.ticks;
    StepFor(1);
    EXPECT_EQ(counter.ticks, inMatch);
    Driver::Tap("LeaveButton");
    WaitFor("HangarView");
    StepFor(0.5);
    // The runner isn't added again, so a growing count also shows that its registration outlasted
    // the match.
    EXPECT_GT(counter.ticks, inMatch);
}

TEST_F(PracticeMatch, ThreeInARowLeaveNothingBehindHoweverTheyEnd) {
    LaunchToHangar();
    // Waits for the hangar itself, then lets it settle for a second, so it can be called straight
    // after leaving a match. The vector's element type is deduced, so a count added here must have
    // the same type as the others.
    const auto census = [&] {
        WaitFor("HangarView");
        StepFor(1);
        return std::vector{Scenes::Get().ObjectCount(),
                           TargeteableComponent::TargeteablesPool().size(),
                           ComponentsContainer<IdComponent>::List().size(),
                           game.Caches().Player().cacheChanged.Count(),
                           game.Caches().Energy().cacheChanged.Count(),
                           RadarEntity::OnCreate().Count(),
                           JetHealthSystem::OnJetDestroyed().Count(),
                           JetSyncSystem::OnSyncDisabled().Count()};
    };
    // The first census is the baseline. Pointwise compares position by position, and each later
    // count may be lower than its baseline but not higher.
    const auto hasNotGrown = testing::Pointwise(testing::Le(), census());

    EnterPractice(TeamType::Attacker);
    Driver::Tap("LeaveButton");
    EXPECT_THAT(census(), hasNotGrown);
    EXPECT_EQ(Time::Scale(), 1);

    EnterPractice(TeamType::Defender);
    SitOutCountdown();
    // Keys are still held when the player dies and leaves, the case in which input could stay
    // stuck after the match.
    HoldKeys({Key::Space, Key::X});
    Destroy(Player(), &Bot(1));
    Input::Get().QueueKey(Key::W, true);
    Step(3);
    Driver::Tap("LeaveButton");
    EXPECT_THAT(census(), hasNotGrown);
    EXPECT_TRUE(Input::Get().Touches().empty());

    EnterPractice(TeamType::Attacker);
    SitOutCountdown();
    SinkConvoy();
    TapWhenReady("ContinueButton");
    EXPECT_THAT(census(), hasNotGrown);
}

}  // namespace
}  // namespace Testing

/*
 * Starts quiet practice matches and checks what the HUD shows: reticles, radar, convoy bar, kill
 * feed, score table, alerts and result view. A test that needs other tuning writes
 * backendOptions.tuning before StartQuietPractice, then places or destroys jets, steps the game
 * and reads the HUD through Driver paths or Hud(). The fixture's helpers thin out the crowd, so
 * that a path or a slot number names one thing. Some expectations follow an event with no step
 * between, which also demands that the HUD reacts at once.
 */
#include "content/tuning/tuning.h"
#include "tests/support/game/match_journey.h"

namespace Testing {
namespace {

class HudInstruments : public MatchJourney {
protected:
    // The given jet has HideTarget cleared as well as the others having it set, so a later call
    // can switch to another jet. With one target left, a path such as Targets/Target can mean no
    // other reticle.
    static void HideAllTargetsBut(const Object& jet) {
        for (TargeteableComponent* target : TargeteableComponent::TargeteablesPool())
            target->HideTarget = &target->Owner() != &jet;
    }

    // Slots count from 1, as the player has no jet pin here: slot 2 is pins[1]. Pins whose sprite
    // name does not start with pin-jet are passed over, and a slot without a pin makes at() throw.
    static Ui::Rectangle& PinOf(int slot) {
        std::vector<Object*> pins;
        for (Object* pin : Driver::Require("Pins").Children()) {
            if (pin->Require<Ui::Image>().sprite.File().stem().string().starts_with("pin-jet")) pins.push_back(pin);
        }
        return pins.at(slot - 1)->Require<Ui::Rectangle>();
    }

    // Arrows that are not live are left out, so an empty result means that nothing is being
    // pointed at.
    static std::vector<Vec2> ShownArrows() {
        std::vector<Vec2> arrows;
        Hud().Owner().ForEachInChildren<AimOuterFollow>([&](const AimOuterFollow& arrow) {
            if (arrow.IsLive()) arrows.push_back(arrow.GetRectangle().position);
        });
        return arrows;
    }
};

TEST_F(HudInstruments, AReticleSitsOnItsTargetAndAnArrowPointsToOneBehind) {
    StartQuietPractice();
    HideAllTargetsBut(Bot(1));
    Bot(1).Require<NameComponent>().playerName = "";
    PutAhead(Bot(1), {80, 40, 900});
    Step(2);

    // The reticle has to match the place where the jet is drawn, hence DrawnTransform and not
    // Position.
    const Vec3 drawn = Bot(1).DrawnTransform().position;
    EXPECT_LT(Distance(Driver::CenterOf("Targets/Target"), Vec2(Camera::Main()->WorldToScreenPoint(drawn))), 0.5f);
    EXPECT_EQ(Driver::TextOf("Targets/Target/Name"), "Enemy");
    EXPECT_THAT(ShownArrows(), testing::IsEmpty());

    PutAhead(Bot(1), {-900, 0, -900});
    Step(2);
    EXPECT_FALSE(Driver::Find("Targets/Target"));
    ASSERT_EQ(ShownArrows().size(), 1);
    // The bot is behind and to the left at the same height, so the arrow lies straight out to the
    // left.
    EXPECT_LT(Distance(ShownArrows()[0], {-500, 0}), 25);
}

TEST_F(HudInstruments, TheRadarTurnsWithTheCameraZoomsToTheNearestAndHidesTheDead) {
    backendOptions.tuning = R"({"radar": {"Scale": {"Min": 0.01, "Max": 1}, "Delay": 0.1, "PinsDesired": 2}})";
    StartQuietPractice();
    // With physics off the player stays put, and the offsets below still hold once the radar has
    // settled.
    Player().Require<PhysicsComponent>().disablePhysics = true;
    EXPECT_EQ(Driver::Require("Pins").Children().size(), 5 + ComponentsContainer<Ship>::List().size());
    // Slots 3 to 5 go 3300 to 3500 behind, far beyond the first two bots. With PinsDesired at 2,
    // the zoom has to fit the second nearest, Bot 2 at 1000.
    for (int slot = 3; slot < 6; ++slot) PutAhead(Bot(slot), {0, 0, -3000 - 100 * slot});
    PutAhead(Bot(1), {0, 0, 700});
    PutAhead(Bot(2), {1000, 0, 0});
    StepFor(1.5);

    // Dividing by the canvas scale turns screen pixels into the units that nominalDistance uses.
    const auto fromMiddle = [](int slot) {
        return (PinOf(slot).ScreenPosition() - Driver::CenterOf("Radar")) / Ui::Canvas::Scale();
    };
    const float rim = Hud().radarSystem->nominalDistance;
    // Bot 2 sets the scale and lands on the rim. Bot 1 is 700 ahead, so it lands at 700 / 1000 =
    // 0.7 of the rim, straight up.
    EXPECT_LT(Distance(fromMiddle(2), {rim, 0}), 5);
    EXPECT_LT(Distance(fromMiddle(1), {0, 0.7f * rim}), 5);
    EXPECT_EQ(PinOf(1).Owner().Require<Ui::Image>().sprite, Ui::Sprite("hud/pin-jet-enemy"));

    Destroy(Bot(1));
    // The pin goes with the death itself, before any step, and comes back later with the bot.
    EXPECT_FALSE(PinOf(1).IsLive());
    EXPECT_TRUE(StepUntil([] { return PinOf(1).IsLive(); }));
}

TEST_F(HudInstruments, TheConvoyBarFollowsTimeShipsAndJets) {
    backendOptions.tuning = R"({"bot_health": {"Lives": 2}})";
    StartQuietPractice();
    const ShipProgressionUi& bar = *Hud().shipProgressionUi;
    const float eta = Content::Tuning().Convoys().StartingEta();
    // Part seconds round up, so 0.2 reads 0:01 and not 0:00.
    for (const auto& [seconds, text] : {std::pair(0.2f, "0:01"), {61, "1:01"}}) {
        Hud().SetTimer(seconds);
        EXPECT_EQ(Driver::TextOf("TimeLeft"), text);
    }
    Hud().SetTimer(eta);
    // With the whole starting time left, the bar already shows a twentieth of its width rather
    // than nothing.
    EXPECT_FLOAT_EQ(bar.hpFill->GetRectangle().Size().x, 0.05f * bar.hpBackground->Size().x);

    for (const Ref<ShipPart>& part : ComponentsContainer<Ship>::List().back()->ShipParts()) {
        if (part->IsLive()) Destroy(part->Owner());
    }
    // The last ship in the list was sunk, yet it is indicator 0 that has to light.
    EXPECT_TRUE(bar.destroyedShipsIndicator[0]->IsLive());
    EXPECT_EQ(std::ranges::count_if(bar.shipLives, [](const auto& icon) { return icon->IsLive(); }), 2);

    // The other team holds the odd slots, so slots 1, 3 and 5 map to icons 0, 1 and 2.
    const PlayerJetIcon& icon = *bar.teamBContainer->PlayerJetIcons[2];
    Destroy(Bot(5));
    EXPECT_TRUE(icon.timerLabel->IsLive());
    // Two lives allow one respawn. Waiting for health as well as for the label makes sure that the
    // next Destroy takes the second life from a living jet.
    ASSERT_TRUE(
        StepUntil([&] { return !icon.timerLabel->IsLive() && Bot(5).Require<HealthComponent>().Health() > 0; }));
    Destroy(Bot(5));
    EXPECT_FALSE(icon.IsLive());
}

TEST_F(HudInstruments, TheFeedQueuesWhatDoesNotFitAndNoNameIsReadAsTags) {
    backendOptions.tuning = R"({"death_log": {"MaxElementCount": 3, "Duration": 2}})";
    StartQuietPractice();
    const auto feed = [] { return TextsIn(Driver::Require("KillFeed")); };
    // The feed holds three entries, so a, b and c show at once while d and e wait for room. The
    // newest stands first.
    for (const char* name : {"a", "b", "c", "d", "e"}) Hud().AppendLog({}, {name}, Weapon::None);
    StepFor(2.4);
    EXPECT_EQ(feed(), "c b a");
    StepFor(0.3);
    EXPECT_EQ(feed(), "e d");
    // Lets d and e run out, so that the feed lookup further down meets a fresh entry.
    StepFor(3);

    // Ten characters of size tag and four of an escaped sign. Read as markup they would lay out as
    // fewer marks than the 14 characters, which is what shownLength detects.
    const std::string name = "<size=300>&lt;";
    const auto shownLength = [](std::string_view path) {
        return Driver::Require(path).Require<Ui::Text>().LayoutFor({2000, 100}).Marks().size();
    };
    Bot(1).Require<NameComponent>().playerName = name;
    HideAllTargetsBut(Bot(1));
    PutAhead(Bot(1), {0, 0, 900});
    Step();
    EXPECT_EQ(shownLength("Targets/Target/Name"), name.size());
    // The killer carries the name, which brings it into the feed and the cause of death together.
    Destroy(Player(), &Bot(1));
    Hud().scoreTableController->enemyPlayersInfo[2]->SetPlayerInfo(false, name, {}, {});
    Step();
    EXPECT_EQ(shownLength("KillFeed/Agent"), name.size());
    EXPECT_EQ(shownLength("ScoreTable/Enemies/Name"), name.size());
    EXPECT_EQ(shownLength("DeathCause"), ("You've been killed by " + name).size());
}

TEST_F(HudInstruments, OnlyTheAttackersHaveATargetsColumnAndItsHeading) {
    StartQuietPractice(TeamType::Defender);
    Driver::Tap("ScoresButton");
    // The player defends, so Allies lists the defenders, and Enemies the attackers.
    EXPECT_FALSE(Driver::IsShown("ScoreTable/Allies/Header/TARGETS"));
    EXPECT_FALSE(Driver::IsShown("ScoreTable/Allies/Objectives"));
    EXPECT_TRUE(Driver::IsShown("ScoreTable/Enemies/Header/TARGETS"));
    EXPECT_TRUE(Driver::IsShown("ScoreTable/Enemies/Objectives"));
    Driver::ScreenshotAllShapes("score-table-defender");
}

TEST_F(HudInstruments, AlertsGiveWayToTheMoreUrgent) {
    StartQuietPractice(TeamType::Defender);
    auto& missiles = Player().Require<JetMissileSystem>();
    // Both events are raised by hand, with no missile in flight. The miss comes second and still
    // must not replace the hit.
    missiles.OnHit();
    missiles.OnMiss();
    StepFor(0.3);
    EXPECT_TRUE(Driver::IsShown("HitToast"));
    EXPECT_FALSE(Driver::IsShown("MissToast"));
    Destroy(ComponentsContainer<Ship>::First().ShipParts()[0]->Owner(), &Bot(1));
    StepFor(0.3);
    EXPECT_TRUE(Driver::IsShown("ConvoyToast"));
    EXPECT_FALSE(Driver::IsShown("HitToast"));

    PutAhead(Bot(1), {0, 0, 400});
    EXPECT_TRUE(StepUntil([] { return Driver::IsShown("HitMarker"); }, 2)) << "the gun fires by itself";

    // Movement is switched off first, so that the move system does not act on the jet while
    // airSupport is set by hand.
    Player().Require<BasicMoveSystem>().SetEnabled(false);
    Player().Require<PhysicsComponent>().airSupport = 0.69f;
    StepFor(0.2);
    EXPECT_TRUE(Driver::IsShown("Stall"));
    Bot(3).Require<JetMissileSystem>().Shoot(Player().Get<TargeteableComponent>());
    Step(2);
    EXPECT_TRUE(Driver::IsShown("MissileWarning"));
    EXPECT_FALSE(Driver::IsShown("Stall"));
}

TEST_F(HudInstruments, TheResultFillsTheBarAnnouncesAPromotionAndFreezesTheTable) {
    StartQuietPractice();
    const auto& ranks = Content::Tuning().Ranks().Ranks();
    // Starts one point short of ranks[3] and ends halfway to ranks[4]. With thresholds of 1000 and
    // 2000 that would be 999 to 1500, a gain of 501 that ends with the bar at 0.5.
    const int64_t from = ranks[3].XpNeeded - 1, to = (ranks[3].XpNeeded + ranks[4].XpNeeded) / 2;
    const MatchEndView& result = *Hud().endView;

    Hud().EndMatch(true, to - from, 0, 1500, from);
    EXPECT_EQ(Driver::TextOf("Coins"), "+1,500");
    EXPECT_EQ(result.rankText->Value(), ranks[2].AbbreviationDisplay());
    const std::string lives = Hud().scoreTableController->enemyPlayersInfo[0]->livesText->Value();
    Destroy(Bot(1), &Player());
    EXPECT_EQ(Hud().scoreTableController->allyPlayersInfo[0]->killsText->Value(), "0");
    EXPECT_EQ(Hud().scoreTableController->enemyPlayersInfo[0]->livesText->Value(), lives) << "the table is frozen";
    StepFor(1.9);
    EXPECT_FALSE(Driver::IsShown("RankUp"));
    // At 1.9 + 2.2 = 4.1 seconds the popup has to be up, since the tap below closes it.
    StepFor(2.2);
    Driver::Screenshot("rank-up");
    Driver::Tap("RankUp/CloseButton");
    EXPECT_EQ(result.rankText->Value(), ranks[3].AbbreviationDisplay());
    EXPECT_NEAR(result.xpProgressBar->fillAmount, 0.5, 0.01);

    // Runs the view again for the step into the last rank, over the same 4.1 seconds.
    Hud().endView->Setup(true, ranks.back().XpNeeded - 1, ranks.back().XpNeeded, 0, 0, Content::Tuning().Ranks());
    StepFor(4.1);
    EXPECT_TRUE(Driver::IsShown("RankUp"));
    EXPECT_EQ(result.xpProgressBar->fillAmount, 1) << "there is no rank beyond";
}

}  // namespace
}  // namespace Testing

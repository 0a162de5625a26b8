/*
 * Drives the hangar screen of a launched game and checks the aircraft on show, the orbiting
 * camera, a lost connection and the rating prompt. The main fixture launches through to the hangar
 * and waits for the loading view to go; a test then alters caches or preferences and presents a
 * new hangar, which reads them afresh. The rule tests at the end launch no game: they call the
 * prompt's condition and the aircraft ordering directly, on data built in place.
 */
#include "app/data/preferences/env_player_prefs.h"
#include "content/tuning/tuning.h"
#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "menus/hangar/aircraft_order.h"
#include "menus/hangar/hangar_view_controller.h"
#include "menus/hangar/rating_view_controller.h"
#include "platform/client_settings.h"
#include "tests/support/game/journey.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

namespace Prefs = Core::EnvPlayerPrefs;

class MainMenu : public Journey {
protected:
    MainMenu() {
        LaunchToHangar();
        WaitUntilGone("LoadingView");
    }

    // Goes through the app's own controller factory, so a new hangar reads whatever the test has
    // just put in the caches. The change shows after a step, which the caller takes.
    void PresentAnew() {
        Core::IViewControllerFactory& factory =
            *Scenes::Get().FindComponent<Core::AppDelegate>()->GetViewControllerFactory();
        game.Session().Wireframe().PresentViewController(factory.CreateHangarViewController());
    }

    // Meets two conditions of the rating prompt at once: enough battles and a won last battle. The
    // count replaces the number of wins and is not added to it.
    void WinBattles(int count) {
        game.Caches().Player().SetWins(count);
        Prefs::SetWonLastBattle(true);
    }

    static Menus::HangarController& Hangar() { return *Scenes::Get().FindComponent<Menus::HangarController>(); }
    // The last child of the pivot is the model on show. The Ref turns false once its object is
    // destroyed, which is how a test sees that a model was replaced.
    static Ref<Object> Model() { return Hangar().HangarJet->jetObjectPivot->Children().back(); }
};

TEST_F(MainMenu, ShowsTheSelectedAircraftAndADragBesideTheButtonsOrbitsIt) {
    // Three seconds stay short of the idle drift, so the target below is still exactly 240.
    StepFor(3);
    Driver::ScreenshotAllShapes("main-menu");

    const Menus::HangarCamera& orbit = *Hangar().HangarCamera;
    const Vec2 middle = Application::Get().screenSize / 2.f;
    // This drag begins on the title, so it turns nothing even though it ends in the open.
    Driver::Drag(Driver::CenterOf("ViewTitle"), middle);
    EXPECT_EQ(orbit.targetRotationY, 240);
    // Begun in the open, 200 pixels turn the view by about 40 degrees, from 240 to 280.
    Driver::Drag(middle, middle + Vec2(200, 0));
    EXPECT_NEAR(orbit.targetRotationY, 280, 1);

    const Ref<Object> first = Model();
    EXPECT_EQ(first->Find("Afterburners")->Children().size(), 1);
    // The newly selected aircraft has two afterburners where the first has one, so the count tells
    // the models apart.
    game.Caches().Aircrafts().SetOwnedAircrafts({{.AircraftId = "tempest", .Selected = true}});
    PresentAnew();
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(Model()->Find("Afterburners")->Children().size(), 2);
}

TEST_F(MainMenu, WithoutAConnectionItRestartsTheGameAndTouchesNothing) {
    const Ref session = game.Session();
    const Ref<Object> model = Model();
    // The prompt is made due first; its absence below is then owed to the lost connection.
    WinBattles(100);
    session->Client().Disconnect();

    PresentAnew();
    // The same object is still in place: presenting without a connection swaps no model.
    EXPECT_EQ(Model(), model);
    EXPECT_FALSE(Driver::Find("RatingView"));

    // The session that the Ref watches is gone after two steps, and the hangar that follows
    // belongs to a new, connected one.
    Step(2);
    EXPECT_FALSE(session);
    WaitFor("HangarView");
    EXPECT_TRUE(game.Session().Client().IsConnected());
    EXPECT_EQ(Prefs::TimesDisplayedRatingView(), 0);
}

TEST_F(MainMenu, EveryWayOutOfTheRatingPromptCountsAndOnlyOkOpensTheStorePage) {
    std::vector<std::string> opened;
    Application::Get().OpenUrl.Add(this, [&](const std::string& url) { opened.push_back(url); });
    WinBattles(100);

    // Leaves by cancelling, closing, tapping beside the prompt, accepting, and presenting another
    // hangar. The last one clears the won-battle flag, which nothing in the loop sets again, so it
    // has to stay last.
    const Action waysOut[] = {[] { Driver::Tap("CancelButton"); }, [] { Driver::Tap("RatingView/CloseButton"); },
                              [] {
                                  Driver::TapAt({5, 300});
                              },
                              [] { Driver::Tap("OkButton"); },
                              [this] {
                                  Driver::Screenshot("rating");
                                  // Without this the new hangar would raise a prompt of its own,
                                  // and the check that none is left would fail.
                                  Prefs::SetWonLastBattle(false);
                                  PresentAnew();
                              }};
    for (const Action& leave : waysOut) {
        // Starting from zero makes the prompt due in each round and lets the count of 1 below
        // stand for this round alone.
        Prefs::SetTimesDisplayedRatingView(0);
        PresentAnew();
        Step();
        leave();
        Step();
        EXPECT_FALSE(Driver::Find("RatingView"));
        EXPECT_EQ(Prefs::TimesDisplayedRatingView(), 1);
    }
    // One address after five rounds: the other four ways out open nothing.
    EXPECT_THAT(opened, testing::ElementsAre(Platform::ClientSettings::Current().links.storePage));
}

using MainMenuRules = WorldTest;

TEST_F(MainMenuRules, TheRatingPromptNeedsAWinEnoughBattlesAndShowingsLeft) {
    RatingData rating;
    // The battles needed are 3 + 5 for each showing so far: 3 at first, 8 after one showing. After
    // two showings even 500 battles are not enough.
    rating.Load({.firstDisplayBattleAmount = 3, .maxDisplayAmount = 2, .battleAmountIncrement = 5});
    Metagame::MetagamePlayerCache player(Content::Tuning());
    player.SetWins(1);

    const struct {
        int shown, battles;
        bool won, expected;
    } cases[] = {{0, 2, true, false}, {0, 3, true, true},    {1, 7, true, false},
                 {1, 8, true, true},  {2, 500, true, false}, {0, 500, false, false}};
    for (const auto& [shown, battles, won, expected] : cases) {
        Prefs::SetTimesDisplayedRatingView(shown);
        Prefs::SetWonLastBattle(won);
        // Battles are wins plus losses. With the single win set above, battles - 1 losses give the
        // total wanted: 8 battles are 1 win and 7 losses.
        player.SetLosses(battles - 1);
        EXPECT_EQ(Views::RatingViewController::CanShowRatingPopup(player, rating), expected) << shown << " " << battles;
    }
}

TEST_F(MainMenuRules, AircraftGoByTierAndAnUnknownSelectionFallsBackToTheFirst) {
    AircraftData data;
    // Sorting gives m, z, a: the lower tier comes first, and z stays before a because equal tiers
    // keep the order of the data, not that of their ids.
    data.Load(Json::Parse<OrderedMap<std::string, Aircraft>>(
        R"({"z": {"Id": "z", "Tier": 2}, "a": {"Id": "a", "Tier": 2}, "m": {"Id": "m", "Tier": 1}})"));
    const std::vector<Aircraft> ordered = Menus::OrderedByTier(data);

    Metagame::MetagameAircraftsCache owned;
    EXPECT_EQ(Menus::IndexOfSelected(ordered, owned), 0);
    // The last id is owned and selected but not among the ordered aircraft, so it gets index 0, as
    // an empty cache does above.
    for (const auto& [id, index] : {std::pair("m", 0), {"z", 1}, {"a", 2}, {"retired", 0}}) {
        owned.SetOwnedAircrafts({{.AircraftId = id, .Selected = true}});
        EXPECT_EQ(Menus::IndexOfSelected(ordered, owned), index) << id;
    }
}

}  // namespace
}  // namespace Testing

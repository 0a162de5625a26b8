/*
 * Tests the developers' tools in a running game: the console that edits and copies a cache, the
 * reload of the remote configuration, the debug labels and the restart button. Each test first
 * launches to the hangar. References taken before a reload serve as probes, since they turn empty
 * when their object goes.
 */
#include "app/shell/debug_options.h"
#include "combat/debug/caches_panel.h"
#include "content/tuning/tuning.h"
#include "engine/core/debug_console.h"
#include "engine/core/input.h"
#include "engine/core/scenes.h"
#include "engine/desktop/console_window.h"
#include "platform/preferences.h"
#include "tests/support/game/journey.h"

namespace Testing {
namespace {

using DebugTools = Journey;

TEST_F(DebugTools, TheConsoleEditsAndCopiesACache) {
    LaunchToHangar();
    const Desktop::ConsoleWindow window;
    DebugConsole& console = DebugConsole::Get();
    std::string clipboard;
    console.CopyToClipboard.Add(this, [&](const std::string& text) { clipboard = text; });
    EXPECT_FALSE(Driver::CanTap("CopyButton"));

    Input::Get().QueueKey(Key::F1, true);
    Step();
    console.inspected->write(R"({"AircraftAttributes": {"Speed": 1234}})");
    // This second write names one field, and the copied text must still hold the speed from the
    // first: a write merges and does not replace.
    console.inspected->write(R"({"OverrideJetAttributes": true})");
    Driver::Tap("CopyButton");
    EXPECT_THAT(clipboard, testing::AllOf(testing::HasSubstr("\"OverrideJetAttributes\":true"),
                                          testing::HasSubstr("\"Speed\":1234")));
    for (int i = 0; i < 2; ++i) Driver::Screenshot("debug-console");  // the window finds its size in its first frame

    Gameplay::OverridableJetAttributes cache("Jet");
    cache.LoadFromPlayerPrefs();
    Platform::Preferences().SetString("GameCache.Jet", clipboard);
    // Loads the same cache again, so the stored text has to replace what the first load left in
    // it.
    cache.LoadFromPlayerPrefs();
    EXPECT_EQ(cache.Data().AircraftAttributes.Speed, 1234);
    // A path of 200 characters is cut to 180.
    EXPECT_EQ(Gameplay::CachesPanelEntry{std::string(200, 'x')}.PathPreview().size(), 180);
}

TEST_F(DebugTools, ReloadingTheConfigurationComesBackToTheHangarWithIt) {
    LaunchToHangar();
    const Ref<Object> hangar = Driver::Require("HangarView");
    const int charges = Content::Tuning().Energy().MaxCharges();
    // Empties the tuning, so that the comparison at the end looks at what the reload brought and
    // not at leftovers.
    Content::Tuning().energyData->Load({});

    DebugOptions::DebugReloadRemoteConfigs();
    Step();
    EXPECT_FALSE(hangar);
    WaitFor("HangarView");
    EXPECT_EQ(Content::Tuning().Energy().MaxCharges(), charges);
}

TEST_F(DebugTools, TheLabelsFollowTheirSwitchAndTheRestartButtonReloadsItsScene) {
    LaunchToHangar();
    Scenes::Get().Load("MatchScene");
    for (const bool isOn : {true, false}) {
        DebugOptions::ToggleJetDebugText() = isOn;
        Step();
        EXPECT_EQ(Driver::IsShown("DebugText/Ping"), isOn);
    }

    const Ref first = Scenes::Get().Load("BriefingScene");
    Driver::Tap("RestartButton");
    // The old scene is gone although the new one has the same name, so the button made a real
    // reload.
    EXPECT_FALSE(first);
    EXPECT_EQ(Scenes::Get().Active().Name(), "BriefingScene");
}

}  // namespace
}  // namespace Testing

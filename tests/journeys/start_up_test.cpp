/*
 * Starts the game under good and bad conditions and checks that it reaches one working hangar,
 * offers a way on, or ends with a clear reason. The StartUp tests run the game inside the test
 * process and step it themselves; most break something, wait for the popup that names it, mend the
 * cause and then retry. The GameProgram tests run the built program as a child process, and judge
 * it by its exit code, its output and the files it leaves. Errors that a test provokes are taken
 * from the log by their text, with the number expected.
 */
#include "app/data/preferences/settings.h"
#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/scenes.h"
#include "metagame/velora/static_binding.h"
#include "platform/client_settings.h"
#include "platform/stand_ins/journal.h"
#include "platform/stand_ins/stand_ins.h"
#include "platform/text.h"
#include "tests/support/allocations.h"
#include "tests/support/child_process.h"
#include "tests/support/free_port.h"
#include "tests/support/game/journey.h"
#include "tests/support/game/off_screen.h"
#include "tests/support/unreadable_file.h"

namespace Testing {
namespace {

class StartUp : public Journey {
protected:
    // Looks for the popup before reading its title, which cannot be read while no popup is there.
    // A failed ASSERT leaves only this helper, so the calling test goes on.
    static void ExpectPopup(const std::string& title) {
        ASSERT_TRUE(WaitUntil([&] {
            return Driver::IsShown("GenericPopup") && Driver::TextOf("GenericPopup/Title") == title;
        })) << title;
    }

    /// Retries, and checks that this leads back to exactly one hangar that talks to the server.
    void ExpectRecovery() {
        // The cause has to be mended before this is called, as the retry starts with the tap.
        TapWhenReady("GenericPopup/MainButton");
        ExpectOneWorkingHangar();
    }

    void ExpectOneWorkingHangar() {
        WaitUntilGone("LoadingView");
        WaitFor("HangarView");
        // A second hangar or a late popup gets a little time to appear before they are counted.
        Step(2);
        // Counted among the roots because a lookup by name would be content with the first of two
        // hangars.
        EXPECT_EQ(std::ranges::count(Scenes::Get().Roots(), "HangarView", &Object::Name), 1);
        EXPECT_FALSE(Driver::Find("GenericPopup"));
        EXPECT_TRUE(Driver::CanTap("SettingsButton"));
        EXPECT_TRUE(game.Session().Client().IsConnected());
    }

    std::string PlayerId() const { return game.Caches().Player().PlayerId(); }

    /// Puts back the entries of the game-server library that a test swaps, however the test ends.
    struct KeptLibrary {
        ~KeptLibrary() { Velora::StaticVeloraBinding::Native() = library; }
        // Copied as the object is made, so it has to be made before the test swaps an entry.
        const Velora::NativeLibrary library = Velora::StaticVeloraBinding::Native();
    };
};

TEST_F(StartUp, ANewDeviceGoesFromTheOverlayToTheHangarAndKeepsItsAccount) {
    Launch();
    EXPECT_TRUE(Driver::IsShown("LoadingView"));
    Step();
    // How far the start has come after one step is not fixed, so either text will do.
    EXPECT_THAT(Driver::TextOf("LoadingText"), testing::AnyOf("Connecting with servers...", "Logging in..."));
    ExpectOneWorkingHangar();
    EXPECT_EQ(Driver::TextOf("ViewTitle"), "M a i n   M e n u");
    EXPECT_EQ(Driver::TextOf("SoftCurrencyButton"), "1,000");
    const std::string first = PlayerId();
    ASSERT_NE(first, "");

    // The second launch uses the same data folder, where the account was stored by the first.
    LaunchToHangar();
    EXPECT_EQ(PlayerId(), first);
}

TEST_F(StartUp, AnIdleHangarAllocatesNothingAsItIsDrawn) {
    LaunchToHangar();
    const auto frames = [](int count) {
        for (int frame = 0; frame < count; ++frame) {
            Step();
            OffScreenRenderer().Draw();
        }
    };
    // The first frames may allocate, for instance to fill caches, so 30 go by uncounted. The 60
    // that follow must not allocate even once.
    frames(30);
    EXPECT_EQ(CountAllocations([&] { frames(60); }), 0);
}

TEST_F(StartUp, WithNoServerOrALibraryThatRefusesToConnectItOffersToTryAgainUntilItCan) {
    using Velora::StaticVeloraBinding;
    const KeptLibrary kept;
    // The braces make the lambda return int32_t, as velora_connect does, whatever type the
    // constant has.
    const auto refuse = [](VeloraHandle, const char*, int32_t, const char*) {
        return int32_t{VELORA_ERR_INVALID_STATE};
    };
    // With true, cut brings the trouble about, and with false it ends it. The cause also names the
    // screenshot, and an empty logged means that no line is looked for.
    const struct {
        const char* cause;
        std::function<void(bool)> cut;
        std::string logged;
    } causes[] = {
        {"no-server", [&](bool cut) { cut ? backend->Kill() : backend->Restart(); }, ""},
        {"connection-refused",
         [&](bool cut) { StaticVeloraBinding::Native().NativeConnect = cut ? refuse : kept.library.NativeConnect; },
         "The game-server library refused to connect: Error when Connect was called"},
    };
    // The first cause kills a backend, so one has to be running before the loop.
    backend.emplace();
    for (const auto& [cause, cut, logged] : causes) {
        SCOPED_TRACE(cause);
        cut(true);
        Launch();
        ExpectPopup("FAILED TO CONNECT");
        StepFor(0.5);
        Driver::Screenshot(cause);
        // Closing the popup counts as trying again: with the cause still there the same popup
        // returns. The wait for it to go keeps the next check from being met by the popup just
        // closed.
        Driver::Tap("GenericPopup/CloseButton");
        WaitUntilGone("GenericPopup");
        ExpectPopup("FAILED TO CONNECT");
        EXPECT_EQ(Driver::TextOf("LoadingText"), "Connecting with servers...");
        EXPECT_TRUE(logged.empty() || log.Contains(logged));

        cut(false);
        ExpectRecovery();
    }
}

TEST_F(StartUp, MaintenanceEndsWithARetry) {
    backendOptions.maintenance = true;
    Launch();
    ExpectPopup("MAINTENANCE BREAK");
    EXPECT_EQ(log.TakeErrors("Player account error: Code: AV-503"), 1);
    EXPECT_EQ(log.TakeErrors("GameInitializer: Maintenance Break"), 1);

    // Set before the restart, so that the backend that comes up is already out of maintenance.
    backend->options.maintenance = false;
    backend->Restart();
    ExpectRecovery();
}

TEST_F(StartUp, ARequiredUpdateOnlyEverOpensTheStorePage) {
    backendOptions.updateRequired = true;
    Launch();
    int opened = 0;
    Application::Get().OpenUrl.Add(this, [&](const std::string&) { ++opened; });
    ExpectPopup("UPDATE REQUIRED");
    // Each button leaves the popup open, so the next can be tapped. Only the main one opens the
    // page: main, close, main makes two.
    for (const char* button : {"MainButton", "CloseButton", "MainButton"}) TapWhenReady(button);
    // Time in which the game could wrongly go on to connect.
    StepFor(3);

    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(Driver::IsShown("GenericPopup"));
    EXPECT_TRUE(game.Session().Client().IsDisconnected());
    EXPECT_EQ(log.TakeErrors("AV-426") + log.TakeErrors("GameInitializer: Update Required"), 2);
}

TEST_F(StartUp, ASecondLoginKicksTheFirstWhichKeepsItsHangar) {
    LaunchToHangar();
    // The Ref does not keep the hangar alive: it turns false once the object is destroyed, and so
    // tells the old hangar from a new one of the same name.
    const Ref<Object> hangar = Driver::Require("HangarView");
    {
        RunningGame other;
        // With a copy of the credentials, in place before it launches, the other game logs in to
        // the same account. It ends with this block, before the first game is looked at again.
        std::filesystem::copy(game.DataFolder() / "auth.json", other.DataFolder());
        other.Launch(backend->SettingsFile());
        WaitFor("HangarView");
    }
    ExpectPopup("DISCONNECTED");
    ExpectRecovery();
    // The kicked game reconnects beneath the hangar it has, unlike the game whose backend dies in
    // the next test.
    EXPECT_TRUE(hangar);
}

TEST_F(StartUp, ABackendThatDiesAndReturnsGivesANewHangarForTheSameAccount) {
    LaunchToHangar();
    const std::string player = PlayerId();
    const Ref<Object> hangar = Driver::Require("HangarView");
    backend->Kill();
    ExpectPopup("DISCONNECTED");
    // The hangar is gone as soon as the popup shows, before any retry.
    EXPECT_FALSE(hangar);

    backend->Restart();
    ExpectRecovery();
    EXPECT_EQ(PlayerId(), player);
}

TEST_F(StartUp, ResumingWhileDisconnectedStartsANewSession) {
    LaunchToHangar();
    const Ref oldSession = game.Session();
    // The connection is lost while the game is paused, so that it resumes with no server
    // connection.
    Application::Get().NotifyPause(true);
    backend->Restart();
    ExpectPopup("DISCONNECTED");
    Driver::Tap("MainButton");  // its retry is still waiting when the session goes
    // Resuming starts a session of its own while the tapped retry is pending. If both went through
    // there would be two hangars, which the next check counts.
    Application::Get().NotifyPause(false);

    ExpectOneWorkingHangar();
    // The abandoned retry gets time to act, if it still could, before the old session is checked
    // to be gone.
    StepFor(2);
    EXPECT_FALSE(oldSession);
    EXPECT_TRUE(log.Contains("[Notifications] Registered retention notifications"));
}

TEST_F(StartUp, DamagedFilesInTheDataFolderAreNamedAndLoseNoAccount) {
    LaunchToHangar();
    const std::string player = PlayerId();
    const std::filesystem::path credentials = game.DataFolder() / "auth.json";
    const std::string account = *Files::Read(credentials);
    // The order matters, as the truncated text is picked by its index further down. The random
    // bytes are given with a length because they hold a zero, at which a plain C string would end.
    const std::pair<const char*, std::string> damages[] = {
        {"zero bytes", ""},
        {"truncated", account.substr(0, account.size() / 2)},
        {"random bytes", std::string("\x9f\x00\xc3(\xff{\"", 8)},
        {"the wrong shape", R"([{"Id": 5, "SecurityToken": null}])"},
    };

    // Without readable credentials the popup names the file, which stays as it is for the player to mend.
    for (const auto& [damage, text] : damages) {
        Files::WriteAtomically(credentials, text);
        Launch();
        ExpectPopup("ACCOUNT NOT READ");
        EXPECT_THAT(Driver::TextOf("GenericPopup/Message"), testing::HasSubstr(credentials.string())) << damage;
        EXPECT_EQ(log.TakeErrors(credentials.string() + " is damaged"), 1) << damage;
        // Compared with the damaged text itself: the game may neither mend, empty nor move the
        // file unasked.
        EXPECT_EQ(Files::Read(credentials), text) << damage;
    }
    // One that cannot be read just now, here a folder in its place, may be sound: trying again is all there is.
    std::filesystem::remove(credentials);
    // A folder of that name exists but cannot be read as a file, which gives a read error where
    // the cases above gave bad content.
    std::filesystem::create_directory(credentials);
    Launch();
    ExpectPopup("ACCOUNT NOT READ");
    EXPECT_THAT(Driver::TextOf("GenericPopup/Message"), testing::HasSubstr("cannot be read just now"));
    // The left button is the one that gives the account up for a new one, so it is not offered
    // here.
    EXPECT_FALSE(Driver::IsShown("GenericPopup/LeftButton"));
    EXPECT_EQ(log.TakeErrors("Cannot read " + credentials.string() + ": Is a directory"), 1);
    StepFor(0.5);
    Driver::Screenshot("account-out-of-reach");
    std::filesystem::remove(credentials);
    Files::WriteAtomically(credentials, account);
    // With a single choice the retry is the main button. Where giving up is offered too, as below,
    // it is the right one.
    TapWhenReady("GenericPopup/MainButton");
    ExpectOneWorkingHangar();
    EXPECT_EQ(PlayerId(), player);

    // This is valid JSON, so it is not reported as damaged but as holding no account.
    Files::WriteAtomically(credentials, "null");
    Launch();
    ExpectPopup("ACCOUNT NOT READ");
    EXPECT_EQ(log.TakeErrors("The stored credentials file holds no account"), 1);
    StepFor(0.5);
    Driver::Screenshot("account-not-read");
    // Trying again with the file still damaged, truncated now, asks again; with a good copy put back, the account is
    // there.
    const std::string& truncated = damages[1].second;
    // Changed while the popup is open, which shows that trying again reads the file anew.
    Files::WriteAtomically(credentials, truncated);
    TapWhenReady("GenericPopup/RightButton");
    WaitUntilGone("GenericPopup");
    ExpectPopup("ACCOUNT NOT READ");
    EXPECT_EQ(log.TakeErrors(credentials.string() + " is damaged"), 1);
    EXPECT_EQ(Files::Read(credentials), truncated);
    Files::WriteAtomically(credentials, account);
    TapWhenReady("GenericPopup/RightButton");
    ExpectOneWorkingHangar();
    EXPECT_EQ(PlayerId(), player);

    // The other files are set aside or downloaded anew, and the game goes on with the same account.
    for (const char* file : {"preferences.json", "plugins.json", "aerovant"}) {
        for (const auto& [damage, text] : damages) {
            // The game has to end before the file is damaged, or its own saving would write over
            // the damage.
            game.Quit();  // which saves the preferences
            Files::WriteAtomically(game.DataFolder() / file, text);
            LaunchToHangar();
            EXPECT_EQ(PlayerId(), player) << file << ", " << damage;
            // Damage to this one is not expected in the log. The std::string makes this compare
            // the text and not two pointers.
            if (file != std::string("aerovant")) {
                EXPECT_EQ(log.TakeErrors(std::string(file) + " is damaged"), 1) << damage;
            }
        }
    }
    // Twelve launches, three files with four damages each, have left the credentials as they were.
    EXPECT_EQ(Files::Read(credentials), account);
}

TEST_F(StartUp, PreferencesThatCannotBeReadAsTheGameStartsAreLeftAsTheyAre) {
    LaunchToHangar();
    // A setting and the installation id serve as marks: if either store were replaced by an empty
    // one, its mark would be lost.
    Core::Settings::Get().InvertYAxis = true;
    Core::Settings::Save();
    const std::string installation = Platform::StandIns::Storage().GetString("analytics.installId");
    ASSERT_NE(installation, "");
    game.Quit();
    const std::filesystem::path data = game.DataFolder();
    const std::string preferences = *Files::Read(data / "preferences.json");

    // The game cannot read its stores as it starts, and can a moment later.
    game.beforeBoot = [&] {
        // Both files are unreadable only until this function returns. The two calls below make the
        // stores do their first reading within that time.
        const UnreadableFile unreadablePreferences(data / "preferences.json");
        const UnreadableFile unreadablePlugins(data / "plugins.json");
        Platform::Preferences();
        Platform::StandIns::Storage();
    };
    LaunchToHangar();
    // Cleared so that the launch at the end of the test finds its files readable from the start.
    game.beforeBoot = nullptr;
    for (const char* file : {"preferences.json", "plugins.json"}) {
        EXPECT_EQ(log.TakeErrors((data / file).string() + ": Permission denied. It is left as it is"), 1) << file;
    }
    // The first use reads them again.
    EXPECT_TRUE(log.Contains("preferences.json can be read again"));
    EXPECT_TRUE(Core::Settings::Get().InvertYAxis);
    EXPECT_EQ(Platform::StandIns::Storage().GetString("analytics.installId"), installation);
    game.Quit();
    // A file that could not be read is not known to be damaged, so none may have been set aside.
    // This is checked after the quit, which saves the preferences.
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        EXPECT_FALSE(entry.path().string().ends_with(".damaged")) << entry.path();
    }

    // The last launch shows that the quit saved the values read later, and not the empty ones the
    // game started with.
    LaunchToHangar();
    EXPECT_TRUE(Core::Settings::Get().InvertYAxis);
    EXPECT_EQ(Platform::StandIns::Storage().GetString("analytics.installId"), installation);
}

TEST_F(StartUp, ADamagedAccountFileCanBeGivenUpForANewAccountAndIsKept) {
    LaunchToHangar();
    const std::string player = PlayerId();
    const std::filesystem::path credentials = game.DataFolder() / "auth.json";
    const std::string account = *Files::Read(credentials);
    const std::filesystem::path earlier = credentials.string() + ".damaged";
    // Takes the first name the game would use for a damaged copy, so that the one set aside in
    // this test must go to ".damaged-2".
    Files::WriteAtomically(earlier, "an earlier damaged copy");

    const std::string truncated = account.substr(0, account.size() / 2);
    const std::filesystem::path aside = credentials.string() + ".damaged-2";
    Files::WriteAtomically(credentials, truncated);
    Launch();
    ExpectPopup("ACCOUNT NOT READ");
    // Giving up the account takes two steps: this button only leads to a second popup, which names
    // the place the file goes to, and its main button confirms.
    TapWhenReady("GenericPopup/LeftButton");
    ExpectPopup("NEW ACCOUNT");
    StepFor(0.5);
    Driver::Screenshot("account-set-aside");
    EXPECT_THAT(Driver::TextOf("GenericPopup/Message"), testing::HasSubstr(aside.string()));
    TapWhenReady("GenericPopup/MainButton");
    ExpectOneWorkingHangar();
    EXPECT_NE(PlayerId(), player);
    EXPECT_EQ(log.TakeErrors(credentials.string() + " is damaged"), 1);

    // The damaged file went to a free name, and the earlier one is untouched.
    EXPECT_TRUE(log.Contains("The damaged credentials are kept as " + aside.string()));
    EXPECT_EQ(Files::Read(aside), truncated);
    EXPECT_EQ(Files::Read(earlier), "an earlier damaged copy");
    EXPECT_NE(Files::Read(credentials), account);

    const std::string newPlayer = PlayerId();
    // The new account has to be stored as well, or this launch would make yet another.
    LaunchToHangar();
    EXPECT_EQ(PlayerId(), newPlayer);
}

TEST_F(StartUp, ALibraryThatMakesNoClientEndsTheGameAndWhatComesMeanwhileIsHarmless) {
    using Velora::StaticVeloraBinding;
    const Velora::NativeLibrary library = StaticVeloraBinding::Native();
    // Zero is the handle that stands for no client.
    StaticVeloraBinding::Native().NativeCreate = [](bool, bool, bool, int32_t) { return VeloraHandle{0}; };
    const TempFolder folder;
    game.Launch(folder.Path() / "no-settings.json");
    // A reference, so that the condition below sees the failure once it is set during a step.
    const std::optional<std::string>& failure = Application::Get().Failure();
    const bool failed = StepUntil([&] { return failure.has_value(); });
    // Put back before the assertion, which may leave the test at once and would let the swapped
    // entry reach later ones.
    StaticVeloraBinding::Native() = library;
    ASSERT_TRUE(failed);
    EXPECT_THAT(*failure, testing::EndsWith(" cannot be used: Fail to create a client"));
    EXPECT_TRUE(Application::Get().IsQuitRequested());

    // The window may be hidden, shown and left before the host has ended.
    for (const bool paused : {true, false, true, false}) {
        // The quit is only requested so far and the game is still being stepped, so these events
        // reach it after its failure. They come twice, to cover hiding and showing again.
        Application::Get().NotifyFocus(!paused);
        Application::Get().NotifyPause(paused);
        Step();
    }
    EXPECT_EQ(Driver::TextOf("LoadingText"), "Connecting with servers...");
    game.Quit();
}

TEST(GameProgram, SaysInOneLineWhyItCannotStart) {
    const TempFolder folder;
    const std::string data = "--data-dir=" + folder.Path().string();
    const std::filesystem::path settings = folder.Path() / "settings.json";
    // Well-formed JSON with a text where the port needs a number, so it is the shape that is
    // refused.
    Files::WriteAtomically(settings, R"({"gameServer": {"port": "the usual"}})");

    // The first case asks for a data folder beneath settings.json, which is a file, so the folder
    // cannot be made.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--data-dir=" + (settings / "data").string()}, "Cannot write to"},
        {{data, "--settings=" + settings.string()}, "settings.json is not a settings file"},
        {{data, "--settings=" + (folder.Path() / "missing.json").string()}, "There is no"},
        {{data, "--size=10x10"}, "--size takes"},
    };
    for (const auto& [arguments, advice] : cases) {
        ChildProcess game("aerovant", arguments);
        EXPECT_EQ(game.WaitForExit(), 1) << advice;
        EXPECT_THAT(game.Output(), testing::HasSubstr(advice));
        // One newline means one line: no second message and no trace after the advice.
        EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
    }
    // The one entry is the settings file written above. A refused start must not leave data of its
    // own.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "it left files behind";
}

TEST(GameProgram, SaysThatAWindowTooLargeIsTooLarge) {
    const TempFolder folder;
    // This size is well formed, unlike 10x10 above, and fails only when the window is made. The
    // SDL drivers named here need neither a screen nor a sound device.
    ChildProcess game("aerovant", {"--data-dir=" + folder.Path().string(), "--size=99999x99999"},
                      {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}});
    EXPECT_EQ(game.WaitForExit(), 1);
    EXPECT_THAT(game.Output(), testing::HasSubstr("A window of 99999x99999 is too large for the screen or the graphics "
                                                  "driver: choose a smaller size"));
    EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
}

TEST(GameProgram, EndsInOneLineWithAGameServerLibraryThatWillNotLoadOrStart) {
    const TempFolder folder;
    const std::filesystem::path missing = folder.Path() / "missing.so", notALibrary = folder.Path() / "text.so";
    Files::WriteAtomically(notALibrary, "not a library");
    // Servers on ports chosen free, where nothing answers: a game and its backend may run on the default ones.
    const auto port = static_cast<uint16_t>(FreePort(2));
    // The leaderboard gets the port next to the game server's, which is why two were asked for.
    const std::filesystem::path settings = folder.Path() / "settings.json";
    Platform::ClientSettings{.gameServer = {.port = port}, .leaderboard = {.port = static_cast<uint16_t>(port + 1)}}
        .Save(settings);

    // The names are those of the builds of the refusing library, which lie beside the test
    // program.
    const auto refusing = [](const char* refused) {
        return (Files::ProgramFolder() / fmt::format("libvelora-refusing-{}.so", refused)).string();
    };

    const std::pair<std::string, std::string> cases[] = {
        {missing.string(), "The game-server library cannot be loaded: " + missing.string()},
        {notALibrary.string(), "The game-server library cannot be loaded: " + notALibrary.string()},
        {refusing("log-function"),
         "The game-server library " + refusing("log-function") + " cannot be used: Cannot initialize log function"},
        {refusing("client"),
         "The game-server library " + refusing("client") + " cannot be used: Fail to create a client"},
    };
    // The library is chosen through the environment, and the settings are the same for each run.
    const auto start = [&](const std::string& library, const std::filesystem::path& data) {
        return std::make_unique<ChildProcess>(
            "aerovant", std::vector{"--data-dir=" + data.string(), "--settings=" + settings.string()},
            ChildProcess::Environment{{"AEROVANT_GAME_SERVER_LIBRARY", library},
                                      {"SDL_VIDEODRIVER", "offscreen"},
                                      {"SDL_AUDIODRIVER", "dummy"}});
    };
    for (size_t index = 0; const auto& [library, line] : cases) {
        // Each run gets a folder of its own, so its journal holds the entries of that run alone.
        const std::filesystem::path data = folder.Path() / fmt::format("data-{}", index++);
        const auto game = start(library, data);
        EXPECT_EQ(game->WaitForExit(), 1) << library;
        EXPECT_THAT(game->Output(), testing::HasSubstr(line));
        EXPECT_EQ(std::ranges::count(game->Output(), '\n'), 1) << game->Output();

        // It ended as any quit does: the notifications were cleared as the game started, and again as it ended.
        std::vector<std::string> notifications;
        // A journal that was never written is read as empty and gives no events, so the check
        // below fails plainly and there is no error in parsing.
        const std::string journal = Files::Read(data / "journals/notifications.jsonl").value_or("");
        for (const std::string& entry : Platform::Text::Split(Platform::Text::Trim(journal), '\n')) {
            if (!entry.empty()) notifications.push_back(Json::Parse<Platform::Journal::Entry>(entry).event);
        }
        EXPECT_THAT(notifications, testing::ElementsAre("clear", "clear")) << library;
    }

    // One that makes clients and refuses to connect them is a connection that fails: the game goes on, and says why.
    const auto game = start(refusing("connect"), folder.Path() / "data");
    // Waiting for the line first makes sure that the game met the refusal before it is told to
    // end.
    EXPECT_TRUE(game->WaitForOutput("The game-server library refused to connect: Error when Connect was called"));
    // The game would go on offering a retry, so it has to be stopped from outside. Zero shows that
    // it ended as asked and did not fail.
    game->Signal(SIGTERM);
    EXPECT_EQ(game->WaitForExit(), 0);
}

}  // namespace
}  // namespace Testing

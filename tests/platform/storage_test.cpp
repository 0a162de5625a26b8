/*
 * Checks what key-value stores, client settings, journals and crash reports leave on disk after a
 * quit, a damaged or unreadable file and a full disk. The tests write through one object, then
 * read back through a fresh one or look at the raw file, so that values held only in memory cannot
 * pass for saved ones. Expected errors are taken out of the shared log and counted.
 */
#include <csignal>

#include <sys/resource.h>

#include "engine/core/files.h"
#include "platform/base64.h"
#include "platform/client_settings.h"
#include "platform/preferences.h"
#include "platform/stand_ins/crash_reporting_sdk.h"
#include "platform/text.h"
#include "tests/support/unreadable_file.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace Platform;
using StorageTest = WorldTest;
using testing::HasSubstr;

// Compares the whole set of permissions, so one more bit, such as reading by the group, gives
// false. So does a missing file.
bool IsPrivate(const fs::path& path) {
    return fs::status(path).permissions() == (fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(StorageTest, ValuesKeepTheirKindsAndAreSavedAtQuit) {
    const fs::path data = folder.Path() / "new";
    {
        const World run({.dataFolder = data});
        Preferences().SetInt("count", 1);
        Preferences().SetInt("gone", 1);
        Preferences().Save();
        // This and the changes below come after the explicit Save, so only the save at the end of
        // the run can carry them over: the file held 1 before, and the next run must read -2.
        Preferences().SetInt("count", -2);
        Preferences().SetFloat("ratio", 0.1f);
        Preferences().DeleteKey("gone");
        ProtectedStorage().SetString("token", "s\"ecret");
    }
    const World next({.dataFolder = data});
    EXPECT_EQ(Preferences().GetInt("count"), -2);
    EXPECT_EQ(Preferences().GetFloat("ratio"), 0.1f);
    // The key holds an integer, so asking for a string gives the fallback instead of a converted
    // "-2".
    EXPECT_EQ(Preferences().GetString("count", "other kind"), "other kind");
    EXPECT_FALSE(Preferences().HasKey("gone") || Preferences().HasKey("token"));
    EXPECT_EQ(ProtectedStorage().GetString("token"), "s\"ecret");
    EXPECT_TRUE(IsPrivate(data / "protected.json"));
}

TEST_F(StorageTest, ADamagedFileIsSetAsideAndSavingStartsANewOne) {
    const fs::path file = folder.Path() / "preferences.json";
    Files::WriteAtomically(file, R"({"integers": {"a")");
    Preferences().SetInt("b", 1);
    EXPECT_EQ(log.TakeErrors(file.string() + " is damaged"), 1u);
    EXPECT_EQ(Files::Read(file.string() + ".damaged"), R"({"integers": {"a")");

    Preferences().Save();
    // Save may return before the file is written, so the test waits for it to appear.
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(file); }));
    EXPECT_EQ(KeyValueStore("preferences.json").GetInt("b"), 1);
}

TEST_F(StorageTest, AFileThatCannotBeReadIsLeftAsItIsAndReadAgain) {
    const fs::path file = folder.Path() / "preferences.json";
    KeyValueStore("preferences.json").SetInt("kept", 7);
    const std::string sound = *Files::Read(file);
    // The guard lasts until the lambda returns, so the store is constructed while the file is
    // unreadable, and calls made afterwards can read it again.
    const auto startWithoutIt = [&] {
        const UnreadableFile unreadable(file);
        return std::make_unique<KeyValueStore>("preferences.json");
    };

    // Until the run changes something, each use tries the file again.
    std::unique_ptr<KeyValueStore> store = startWithoutIt();
    EXPECT_EQ(log.TakeErrors(file.string() + ": Permission denied. It is left as it is"), 1u);
    EXPECT_EQ(store->GetInt("kept"), 7);
    store->SetInt("kept", 8);
    // Destroying the store writes its changes, which the fresh store on the next line reads back.
    store.reset();
    EXPECT_EQ(KeyValueStore("preferences.json").GetInt("kept"), 8);
    KeyValueStore("preferences.json").SetInt("kept", 7);

    // Once it has, its values stay in memory, and nothing of that run reaches the file.
    store = startWithoutIt();
    {
        // The file is unreadable again during the first change, so the retry fails as well and the
        // store goes on without the file's values.
        const UnreadableFile unreadable(file);
        store->SetString("new", "in memory");
        store->Save();
    }
    EXPECT_EQ(store->GetString("new"), "in memory");
    // The file is readable by now and holds 7, but a store that has gone its own way does not take
    // it up again, so the fallback comes back.
    EXPECT_EQ(store->GetInt("kept", -1), -1);
    store->Save();
    store.reset();
    // One error for the whole run: the failed retry and the two saves add none.
    EXPECT_EQ(log.TakeErrors(), 1u);
    EXPECT_EQ(Files::Read(file), sound);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1) << "a file was set aside";

    const KeyValueStore next("preferences.json");
    EXPECT_EQ(next.GetInt("kept"), 7);
    EXPECT_FALSE(next.HasKey("new"));
}

TEST_F(StorageTest, SettingsMayBeMissingOrBlankButNotMalformed) {
    const fs::path file = folder.Path() / ClientSettings::FileName;
    EXPECT_EQ(ClientSettings::Load(file).gameServer.port, 3250);
    Files::WriteAtomically(file, "\n");
    EXPECT_EQ(ClientSettings::Load(file).gameServer.port, 3250);

    ClientSettings{.remoteConfig = {.password = "hunter2"}}.Save(file);
    EXPECT_EQ(ClientSettings::Load(file).remoteConfig.password, "hunter2");
    EXPECT_TRUE(IsPrivate(file));

    Files::WriteAtomically(file, R"({"store": {"password": "hunter2)");
    // The text breaks off inside the password. The message has to name the file but must not quote
    // what was being parsed, or the password would end up wherever the message is shown.
    EXPECT_THAT([&] { ClientSettings::Load(file); },
                testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(file.string()), Not(HasSubstr("hunter2")))));
}

TEST_F(StorageTest, AJournalKeepsTwoCappedFiles) {
    Journal journal("events");
    // Twenty lines of a little over 100,000 bytes make about 2 MB, enough to make the journal
    // start new files and drop old ones.
    for (int i = 0; i < 20; ++i) journal.Append(std::to_string(i), {{"text", std::string(100'000, 'x')}});
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path() / "journals")) {
        EXPECT_LE(entry.file_size(), Journal::MaxFileSize);
        ++files;
    }
    EXPECT_EQ(files, 2);
    // The newest entry is in the file with the plain name.
    EXPECT_NE(Files::Read(folder.Path() / "journals/events.jsonl")->find(R"("event":"19")"), std::string::npos);
}

TEST_F(StorageTest, AFullDiskLeavesNoJournalLineCutShort) {
    Journal journal("events");
    journal.Append("first");
    const fs::path file = folder.Path() / "journals/events.jsonl";
    EXPECT_TRUE(IsPrivate(file));

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit full{fs::file_size(file) + 10, before.rlim_max};  // room for a part of the next line
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Once ignored, the
    // write fails with an error instead, as on a full disk. Only the soft limit is lowered, so it
    // can be raised again without privileges.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    journal.Append("lost", {{"text", std::string(100, 'x')}});
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, SIG_DFL);
    journal.Append("last");

    std::vector<std::string> events;
    for (const std::string& line : Text::Split(Text::Trim(*Files::Read(file)), '\n')) {
        // A piece left over from the lost line would either fail to parse here or run into the
        // "last" entry.
        events.push_back(Engine::Json::Parse<Journal::Entry>(line).event);
    }
    EXPECT_THAT(events, testing::ElementsAre("first", "last"));
}

TEST_F(StorageTest, CrashReportsNoteErrorsWhileTheirCollectionIsOn) {
    CrashReportingSdk& sdk = CrashReportingSdk::Get();
    sdk.FetchDefaultInstance();
    sdk.SetCrashUserId("p1");
    Log::Error("unasked");
    sdk.SetCrashCollectionEnabled(true);
    Log::Error("stall");
    log.TakeErrors();
    // The user id was set before collection was switched on and still counts, while the error
    // logged before that does not.
    EXPECT_THAT(*Files::Read(folder.Path() / "journals/crash-reports.jsonl"),
                AllOf(HasSubstr(R"({"userId":"p1","text":"stall"})"), Not(HasSubstr("unasked"))));
}

TEST(Base64Text, ReadsBackAndRefusesNonsense) {
    // The lengths 0 to 3 cover each kind of padding: one byte ends in two equals signs, two bytes
    // in one, three in none. The explicit length keeps the zero byte in "a\0".
    for (const std::string& bytes : {std::string(), std::string("a"), std::string("a\0", 2), std::string("abc")}) {
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
    }
    // "YQ==" would be "a". These lack padding, have too few digits, go on after the padding or
    // hold a foreign character.
    for (const char* text : {"YQ", "Y===", "YQ=a", "Y!==", "YQ==YQ=="}) EXPECT_FALSE(Base64::Decode(text)) << text;
}

}  // namespace
}  // namespace Testing

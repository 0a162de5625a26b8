/*
 * Crashes the real game in several ways and reads the reports it leaves. The starts of one test
 * share a data folder, so each start finds the report of the run before, names it in its output
 * and renames it to end in ".seen.txt". The tests tell new reports from old by that ending, and
 * wait for the closing line of a report before they read it, since the process that writes it can
 * outlast the game.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "platform/stand_ins/journal.h"
#include "platform/text.h"
#include "tests/support/child_process.h"
#include "tests/support/local_backend.h"
#include "tests/support/stepping.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;

constexpr std::string_view ReportEnd = "\nend of report\n";

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitizer = true;
#else
constexpr bool AddressSanitizer = false;
#endif

// A sanitiser's handler of SIGSEGV has its turn after the report, and ends the process with its own status.
#if defined(__SANITIZE_ADDRESS__)
constexpr int SegvStatus = 1;
#elif defined(__SANITIZE_THREAD__)
constexpr int SegvStatus = 66;
#else
// The status of a process that a signal ended is given as 128 plus the signal's number, so 139 for
// SIGSEGV, which is 11.
constexpr int SegvStatus = 128 + SIGSEGV;
#endif

class CrashReports : public testing::Test {
protected:
    /// The reports that no start has seen yet, and those that one has.
    std::pair<std::vector<fs::path>, std::vector<fs::path>> Reports() const {
        std::pair<std::vector<fs::path>, std::vector<fs::path>> reports;
        // Throws if the folder does not exist, so a start must have created it before this is
        // called.
        for (const fs::directory_entry& entry : fs::directory_iterator(data / "crashes")) {
            (entry.path().string().ends_with(".seen.txt") ? reports.second : reports.first).push_back(entry.path());
        }
        return reports;
    }

    /// As the journal noted it when the player logged in.
    std::string UserId() const {
        std::string id;
        // Without the trim, the line break at the end of the journal would give an empty last
        // line, which is no JSON. Later logins overwrite earlier ones.
        for (const std::string& line : Platform::Text::Split(
                 Platform::Text::Trim(*Engine::Files::Read(data / "journals/crash-reports.jsonl")), '\n')) {
            const auto entry = Engine::Json::Parse<Platform::Journal::Entry>(line);
            if (entry.event == "user") id = entry.fields.at("userId");
        }
        return id;
    }

    // Runs without a display or sound device. The kind of crash travels in an environment
    // variable; an empty one leaves the variable out, for a normal run.
    ChildProcess StartGame(const std::string& crash = "") const {
        ChildProcess::Environment environment = {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}};
        if (!crash.empty()) environment["AEROVANT_CRASH"] = crash;
        // A game that ends unloads its graphics driver, whose own allocations then look like leaks.
        if (crash.empty() && AddressSanitizer) environment["ASAN_OPTIONS"] = "detect_leaks=0";
        return {
            "aerovant", {"--data-dir=" + data.string(), "--settings=" + backend.SettingsFile().string()}, environment};
    }

    static size_t Mentions(std::string_view text, std::string_view part) {
        size_t count = 0;
        for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }

    // Works on a copy, as replace_extension changes its path: "a.txt" becomes "a.seen.txt".
    static std::string Seen(const fs::path& report) { return fs::path(report).replace_extension(".seen.txt").string(); }

    /// Whether the one report that no start has seen is whole within 10 s: its writer outlives the game.
    bool WaitForAWholeReport() const {
        return WaitUntil(
            [&] {
                const std::vector<fs::path> unseen = Reports().first;
                // A file that cannot be read yet counts as unfinished, and the wait goes on.
                return unseen.size() == 1 && Engine::Files::Read(unseen[0]).value_or("").ends_with(ReportEnd);
            },
            10);
    }

    const LocalBackend backend;
    const TempFolder folder;
    // Must stay below folder, since members are initialised in the order of their declaration.
    const fs::path data = folder.Path() / "data";
};

// Each start names the report of the one before, and only that one.
TEST_F(CrashReports, ACrashLeavesAReportThatTheNextStartNames) {
    // What to ask for, and the pieces of text and the exit status to expect. The address is the
    // beginning of its line: with a line break it is the whole value, as in "0x10\n", and a bare
    // "0x" accepts whatever address the overflow hit.
    struct Crash {
        std::string kind;
        std::string signal;
        std::string thread;
        std::string address;
        int status;
    };
    const Crash crashes[] = {
        {"segv", "11 SIGSEGV", "worker", "0x10\n", SegvStatus},
        {"abort", "6 SIGABRT", "aerovant", "none, sent by process ", 128 + SIGABRT},
        {"stack", "11 SIGSEGV", "aerovant", "0x", SegvStatus},
    };
    const std::string program = (Engine::Files::ProgramFolder() / "aerovant").string();
    std::optional<fs::path> earlier;
    std::string earlierText;
    for (const Crash& crash : crashes) {
        ChildProcess game = StartGame(crash.kind);
        game.sanitizerMayReport = true;
        EXPECT_EQ(game.WaitForExit(), crash.status) << crash.kind;
        EXPECT_TRUE(WaitForAWholeReport()) << crash.kind;
        const std::string output = game.Output();
        // The first round has no earlier crash to name. Later rounds must name exactly one, even
        // though the folder holds more reports by then.
        EXPECT_EQ(Mentions(output, "An earlier run crashed"), earlier ? 1 : 0) << output;
        if (earlier) {
            EXPECT_THAT(output, HasSubstr("An earlier run crashed. Its report is " + Seen(*earlier) + "\n"));
            // Being seen changes the report's name but not its text.
            EXPECT_EQ(Engine::Files::Read(Seen(*earlier)), earlierText) << "the seen report changed";
        }

        const auto [unseen, seen] = Reports();
        // Ends the test here, as the next line would otherwise read past an empty list.
        ASSERT_EQ(unseen.size(), 1) << crash.kind;
        const std::string text = *Engine::Files::Read(unseen[0]);
        EXPECT_THAT(text,
                    AllOf(HasSubstr("\nsignal: " + crash.signal + " (code "), HasSubstr("\naddress: " + crash.address),
                          ContainsRegex("\nthread: [0-9]+ " + crash.thread + "\n"),
                          HasSubstr("\nuser: " + UserId() + "\n"), HasSubstr("\nprogram: " + program + "\n"),
                          ContainsRegex("\n  #[0-9]+ 0x[0-9a-f]+ aerovant\\+0x[0-9a-f]+\n"),
                          ContainsRegex("\n  0x[0-9a-f]+ " + program + " build-id [0-9a-f]{40}\n"),
                          HasSubstr("\nmaps:\n"), EndsWith(ReportEnd)))
            << crash.kind;
        // An empty id would let the check of the user line pass on a report that names nobody.
        ASSERT_NE(UserId(), "");
        earlier = unseen[0];
        earlierText = text;
    }

    ChildProcess next = StartGame();
    // The signal may go out only after this line, or the game could end before it has dealt with
    // the last report.
    ASSERT_TRUE(next.WaitForOutput("An earlier run crashed. Its report is " + Seen(*earlier) + "\n"));
    next.Signal(SIGTERM);
    EXPECT_EQ(next.WaitForExit(), 0);
    EXPECT_EQ(Reports().first.size(), 0);
    EXPECT_EQ(Reports().second.size(), std::size(crashes));
}

}  // namespace
}  // namespace Testing

#include "platform/stand_ins/crash_handler.h"

#include <csignal>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pthread.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "tests/support/temp_folder.h"

namespace Testing {
namespace {

namespace CrashHandler = Platform::CrashHandler;
using testing::AllOf;
using testing::HasSubstr;

void ExitFromTheHandlerBefore(int /*signal*/) {
    constexpr std::string_view said = "the handler from before\n";
    static_cast<void>(write(STDERR_FILENO, said.data(), said.size()));
    _exit(3);
}

// In the child process of a death test.
void CrashWithAHandlerBefore(const std::filesystem::path& folder, bool uninstalled) {
    std::signal(SIGBUS, ExitFromTheHandlerBefore);
    pthread_setname_np(pthread_self(), "crashing");
    CrashHandler::Install(folder);
    CrashHandler::SetUserId("player-1");
    if (uninstalled) CrashHandler::Uninstall();
    std::raise(SIGBUS);
}

TEST(CrashHandler, ReportsAndThenPassesTheSignalToTheHandlerFromBefore) {
    const TempFolder folder;
    EXPECT_EXIT(CrashWithAHandlerBefore(folder.Path(), false), testing::ExitedWithCode(3), "the handler from before");
    const std::vector<std::filesystem::path> reports = CrashHandler::TakeUnseenReports(folder.Path());
    ASSERT_EQ(reports.size(), 1);
    EXPECT_THAT(reports[0].filename().string(), testing::MatchesRegex("crash-[0-9]{8}-[0-9]{6}-[0-9]+\\.seen\\.txt"));
    EXPECT_THAT(*Engine::Files::Read(reports[0]),
                AllOf(HasSubstr("\nsignal: 7 SIGBUS (code -6)\naddress: none, sent by process "),
                      testing::ContainsRegex("\nthread: [0-9]+ crashing\nuser: player-1\n")));
    EXPECT_TRUE(CrashHandler::TakeUnseenReports(folder.Path()).empty()) << "seen twice";

    // Every report that a start names stays. After that, the newest 20 seen reports stay.
    const TempFolder other;
    const std::filesystem::path crashes = other.Path() / "crashes";
    std::filesystem::create_directory(crashes);
    for (int second = 10; second < 35; ++second) {
        Engine::Files::WriteAtomically(crashes / fmt::format("crash-20260101-0000{}-1.txt", second), "earlier");
    }
    const std::vector<std::filesystem::path> named = CrashHandler::TakeUnseenReports(other.Path());
    EXPECT_EQ(named.size(), 25);
    EXPECT_TRUE(std::ranges::all_of(named, [](const std::filesystem::path& report) { return exists(report); }));
    EXPECT_TRUE(CrashHandler::TakeUnseenReports(other.Path()).empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(crashes), {}), 20);
    EXPECT_TRUE(std::filesystem::exists(crashes / "crash-20260101-000015-1.seen.txt"));
    EXPECT_FALSE(std::filesystem::exists(crashes / "crash-20260101-000014-1.seen.txt"));

    EXPECT_EXIT(CrashWithAHandlerBefore(folder.Path(), true), testing::ExitedWithCode(3), "the handler from before");
    EXPECT_TRUE(CrashHandler::TakeUnseenReports(folder.Path()).empty()) << "reported once uninstalled";
}

}  // namespace
}  // namespace Testing

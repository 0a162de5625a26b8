/*
 * Checks the small building blocks under the services: the task barrier, the queue to the main
 * thread, log placeholders, file storage and the method proxy. Each is driven directly, without
 * the modules that use it. The tests with a world step it by hand, so that queued actions and
 * delays run at known moments.
 */
#include <csignal>
#include <thread>

#include <sys/resource.h>

#include "engine/core/files.h"
#include "services/core/main_thread_dispatcher.h"
#include "services/core/task_barrier.h"
#include "services/logging/logger.h"
#include "services/persistency/file_persistency.h"
#include "services/persistency/simple_proxy.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Brakken::Logging;
using namespace Brakken::Persistency;
using Orlo::Modules::MainThreadDispatcher;

TEST(TaskBarrier, RunsItsCompletionsWheneverAllTasksAreDone) {
    int runs = 0;
    std::string status;
    Orlo::Core::TaskBarrier barrier({"player_account", "load_configs"}, {[&] { ++runs; }});
    barrier.AddStatusCallback([&](const std::string& line) { status = line; });

    barrier.TaskDone("load_configs");
    // A finished task is shown in capitals with True, an open one keeps its case.
    EXPECT_EQ(status, "| player_account:False | LOAD_CONFIGS:True |");
    // Removing the last open task leaves only finished ones, but doesn't run the completions by
    // itself. Neither do an unknown task's name or `ExecuteCompletion` at this point.
    barrier.RemoveTask("player_account");
    barrier.TaskDone("unknown");
    barrier.ExecuteCompletion();
    EXPECT_EQ(runs, 0);
    // Reporting a finished task again runs the completions again, so two reports give two runs.
    barrier.TaskDone("load_configs");
    barrier.TaskDone("load_configs");
    EXPECT_EQ(runs, 2);

    // From here `TaskDone` no longer triggers the completions and `ExecuteCompletion` does. As
    // they are dropped after one execution, the second call adds nothing and the count ends at 3.
    barrier.ExecuteCompletionManually();
    barrier.DestroyCompletionAfterExecution();
    barrier.TaskDone("load_configs");
    EXPECT_EQ(runs, 2);
    barrier.ExecuteCompletion();
    barrier.ExecuteCompletion();
    EXPECT_EQ(runs, 3);
}

using Foundations = WorldTest;

TEST_F(Foundations, DispatchedActionsRunInOrderOnTheMainThreadDespiteErrors) {
    std::string trace;
    // The thread is joined at once, so all three actions are queued before the first step. The
    // queue is fetched on the main thread and handed over.
    std::jthread([&, queue = MainThreadDispatcher::SharedQueue()] {
        queue->DispatchAfter(0.5f, [&] { trace += "later "; });
        queue->Dispatch([] { throw std::runtime_error("boom"); });
        queue->Dispatch([&] {
            MainThreadDispatcher::Dispatch([&] { trace += "inner "; });
            trace += "outer ";
        });
    }).join();

    // With time standing still, the step runs what is due now. The exception is logged and doesn't
    // hold up the action after it, and "inner", queued during the run, waits for the next step.
    Time::SetScale(0);
    Step();
    EXPECT_EQ(trace, "outer ");
    EXPECT_EQ(log.TakeErrors("Exception occurred on dispatcher list: runtime_error: boom"), 1);
    // The delay counts scaled time, so a second at scale 0 doesn't bring "later" any closer.
    StepFor(1);
    EXPECT_EQ(trace, "outer inner ");
    Time::SetScale(1);
    StepFor(0.5);
    EXPECT_EQ(trace, "outer inner later ");
}

TEST_F(Foundations, PlaceholdersAreFilledByPositionOnceALoggerIsInstalled) {
    // Names are replaced by their position, and a brace that isn't closed on its line is left
    // alone.
    EXPECT_EQ(Sanitizer::Sanitize("{b} {} {a:x} {no\nend"), "{0} {1} {2} {no\nend");
    Logger::LogError("dropped");
    Logger::logger() = std::make_shared<EngineLogger>();
    // A value that looks like a placeholder is put in as it is and not filled again.
    Logger::LogError("{route} from {player}", {"{ping}", "2"});
    EXPECT_EQ(log.TakeErrors("{ping} from 2\n Fields: "), 1);
}

TEST_F(Foundations, FilesArePrivateStayInTheirFolderAndSurviveAFailedWrite) {
    const FilePersistency files(folder.Path());
    EXPECT_FALSE(files.Read<Bytes>("key"));
    files.Write("key", Bytes{"old\xFF"});
    // Bytes are stored as a JSON string in base64, so 0xFF, which is not valid UTF-8, survives.
    EXPECT_EQ(Files::Read(folder.Path() / "key"), "\"b2xk/w==\"");
    EXPECT_EQ(status(folder.Path() / "key").permissions(), std::filesystem::perms(0600));
    for (const char* name : {"../key", "a/../../key", "/etc/key", ""})
        EXPECT_THROW(files.Write(name, 1), std::invalid_argument) << name;

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Limits files to 16 bytes, so that writing 100 fails as on a full disk. The hard limit is
    // kept, or the soft one couldn't be raised again afterwards.
    const rlimit fullDisk{16, before.rlim_max};
    // Going over the limit raises SIGXFSZ, which ends the process by default. Once it is ignored,
    // the write returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    EXPECT_THROW(files.Write("key", Bytes{std::string(100, 'x')}), std::system_error);
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(files.Read<Bytes>("key"), Bytes{"old\xFF"});
    // The failed write has left no temporary file beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

    // A stored null reads like a missing key, while broken JSON throws.
    Files::WriteAtomically(folder.Path() / "key", "null");
    EXPECT_FALSE(files.Read<Bytes>("key"));
    Files::WriteAtomically(folder.Path() / "key", "{");
    EXPECT_THROW(files.Read<Bytes>("key"), Engine::Json::Error);
}

TEST(SimpleProxy, TheInterceptorStandsBetweenCallerAndMethod) {
    using namespace Brakken::SimpleProxy;
    struct Doubler : IInterceptor {
        std::any Intercept(Invocation& call) override { return 2 * std::any_cast<int>(call.Proceed()); }
    };
    const Method plus = [](const std::any& target, const Arguments& args) {
        return std::any_cast<int>(target) + std::any_cast<int>(args[0]);
    };
    Proxy proxy(10, {{"Plus", plus}}, std::make_shared<Doubler>());
    // The method gives 10 + 5 = 15, and the interceptor doubles what `Proceed` returns to 30.
    EXPECT_EQ(std::any_cast<int>(proxy.Invoke("Plus", {5})), 30);
    EXPECT_THROW(proxy.Invoke("Minus", {}), std::invalid_argument);
}

}  // namespace
}  // namespace Testing

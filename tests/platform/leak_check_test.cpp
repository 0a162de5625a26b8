#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "tests/support/child_process.h"

namespace Testing {
namespace {

// With the runtime's settings of the test preset, which every sanitised program of the tests runs with.
TEST(LeakChecker, ScansALoadedLibrarysStorageForAThreadWhereverItLies) {
#if defined(__SANITIZE_ADDRESS__)
    ChildProcess program("leak_check_program",
                         {(Engine::Files::ProgramFolder() / "libthread_storage_library.so").string()});
    EXPECT_EQ(program.WaitForExit(), 0);
    EXPECT_THAT(program.Output(), testing::ContainsRegex("found in thread [0-9]+\nchecked\n"));
#else
    GTEST_SKIP() << "only AddressSanitizer checks for leaks";
#endif
}

}  // namespace
}  // namespace Testing

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "tests/support/child_process.h"

namespace Testing {
namespace {

// Only AddressSanitizer's builds check for leaks, with the runtime's settings of the test preset, which every
// sanitised program of the tests runs with.
#if defined(__SANITIZE_ADDRESS__)
TEST(LeakChecker, ScansALoadedLibrarysStorageForAThreadWhereverItLies) {
    ChildProcess program("leak_check_program",
                         {(Engine::Files::ProgramFolder() / "libthread_storage_library.so").string()});
    EXPECT_EQ(program.WaitForExit(), 0);
    EXPECT_THAT(program.Output(), testing::ContainsRegex("found in thread [0-9]+\nchecked\n"));
}
#endif

}  // namespace
}  // namespace Testing

// Starts threads one after another until one finds its storage in the library given as argument starting 16 bytes
// into a page, where older glibc put a header before such storage, then checks for leaks while that thread still runs.
// Prints "checked" once the leak checker is back, and ends with 0. A checker that still read that header would take
// the heap's own header there for the storage's bounds, scan wherever it points, and end the program.

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <thread>

#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>

namespace {

constexpr uintptr_t PageSize = 4096, Header = 16;
constexpr int Attempts = 100000;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: leak_check_program LIBRARY\n");
        return 2;
    }
    void* const library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto* const storage = reinterpret_cast<void* (*)()>(dlsym(library, "ThisThreadsStorage"));
    if (!storage) return 2;

    enum class Found { NotYet, Elsewhere, AfterAHeader };
    std::mutex mutex;
    std::condition_variable changed;
    Found found = Found::NotYet;
    for (int attempt = 1; attempt <= Attempts; ++attempt) {
        std::thread thread([&] {
            const auto address = reinterpret_cast<uintptr_t>(storage());
            std::unique_lock lock(mutex);
            found = address % PageSize == Header ? Found::AfterAHeader : Found::Elsewhere;
            changed.notify_all();
            changed.wait(lock, [&] { return found != Found::AfterAHeader; });
        });
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return found != Found::NotYet; });
        const bool afterAHeader = found == Found::AfterAHeader;
        lock.unlock();
        if (afterAHeader) {
            std::printf("found in thread %d\n", attempt);
            std::fflush(stdout);
            __lsan_do_leak_check();
            std::printf("checked\n");
            std::fflush(stdout);
            lock.lock();
            found = Found::Elsewhere;
            changed.notify_all();
            lock.unlock();
        }
        thread.join();
        if (afterAHeader) return 0;
        found = Found::NotYet;
    }
    std::fprintf(stderr, "no thread's storage started %d bytes into a page\n", static_cast<int>(Header));
    return 1;
}

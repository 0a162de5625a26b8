#include "tests/support/allocations.h"

#include <array>
#include <cstdlib>
#include <new>
#include <string_view>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#include <dlfcn.h>
#include <execinfo.h>
#endif

namespace {

thread_local size_t allocations = 0;

}  // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

namespace {

thread_local bool isCounting = false;
thread_local bool isInHook = false;

/// The graphics driver allocates as it draws, and the game cannot help it; its libraries are told by their names.
bool IsTheDriversOwn() {
    std::array<void*, 32> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    for (int i = 0; i < count; ++i) {
        Dl_info library{};
        if (!dladdr(frames[i], &library) || !library.dli_fname) continue;
        const std::string_view name = library.dli_fname;
        for (const std::string_view driver : {"_dri.so", "libgallium", "libLLVM", "libGL", "libEGL", "libglapi"}) {
            if (name.find(driver) != std::string_view::npos) return true;
        }
    }
    return false;
}

}  // namespace

// The sanitizers own the allocator, and call this for every allocation, `malloc` and the libraries' included.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) {
    if (!isCounting || isInHook) return;
    isInHook = true;  // finding the caller may allocate the first time
    if (!IsTheDriversOwn()) ++allocations;
    isInHook = false;
}

#else

void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

#endif

size_t Testing::CountAllocations(const std::function<void()>& work) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    std::array<void*, 1> warmUp{};
    backtrace(warmUp.data(), 1);  // loads the unwinder before counting starts
    isCounting = true;
#endif
    const size_t before = allocations;
    work();
    const size_t counted = allocations - before;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    isCounting = false;
#endif
    return counted;
}

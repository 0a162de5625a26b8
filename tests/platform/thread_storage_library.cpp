// A library with storage of its own for each thread, which the system allocates on the heap as a thread first uses
// it, since the library is loaded after the program has started.

namespace {
thread_local char storage[32];
}  // namespace

extern "C" void* ThisThreadsStorage() {
    return storage;
}

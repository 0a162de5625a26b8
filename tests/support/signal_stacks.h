#pragma once

#include <set>

#include <sys/types.h>

namespace Testing {

/// Whether the calling thread has a stack of its own for signal handlers.
bool HasASignalStack();
/// The ids of this process's threads.
std::set<pid_t> ThreadIds();
/// Whether the thread `id` of this process has a signal stack within 2 s, as it tells when it is signalled: a thread
/// that has just started may not have given itself one yet.
bool GetsASignalStack(pid_t id);

}  // namespace Testing

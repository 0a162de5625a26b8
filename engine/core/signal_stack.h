#pragma once

namespace Engine {

/// Gives the calling thread a stack of its own for signal handlers, for as long as the thread runs, so that a crash
/// handler still runs when the thread's stack is used up or points nowhere. Without one the system cannot call the
/// handler there, and ends the process with a SIGSEGV of its own that loses the fault. Every thread of ours calls it
/// as it starts; a second call, and a thread that has one already, such as a sanitiser's, change nothing.
void GiveThisThreadASignalStack();

}  // namespace Engine

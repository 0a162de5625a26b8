#pragma once

#include <cstddef>
#include <functional>

namespace Testing {

/// How often this thread calls `new` while `work` runs. Under the sanitizers, which own the allocator, every `malloc`
/// counts too, but for the graphics driver's own.
size_t CountAllocations(const std::function<void()>& work);

}  // namespace Testing

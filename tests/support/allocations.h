#pragma once

#include <cstddef>
#include <functional>

namespace Testing {

/// How often this thread calls `new` while `work` runs. Under the sanitizers, which own the allocator, every `malloc`
/// counts too, the graphics driver's included.
size_t CountAllocations(const std::function<void()>& work);
bool CountsOnlyNew();

}  // namespace Testing

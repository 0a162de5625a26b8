#pragma once

#include <cstddef>
#include <functional>

namespace Testing {

/// How often this thread calls `new` while `work` runs.
size_t CountAllocations(const std::function<void()>& work);

}  // namespace Testing

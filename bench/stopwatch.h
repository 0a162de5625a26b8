#pragma once

#include "engine/core/time.h"

namespace Bench {

/// Real time, not the processor's.
template <class Work>
double SecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Engine::ToSeconds(std::chrono::steady_clock::now() - start);
}

}  // namespace Bench

#include "tests/support/descriptor_limit.h"

#include <stdexcept>

#include <unistd.h>

namespace Testing {

// The kernel hands out the lowest free number, and refuses one at or above the limit.
NoFreeDescriptors::NoFreeDescriptors() {
    const int lowestFree = dup(STDERR_FILENO);
    if (lowestFree < 0 || getrlimit(RLIMIT_NOFILE, &_before) != 0) throw std::runtime_error("No descriptor to spare");
    close(lowestFree);
    const rlimit none{static_cast<rlim_t>(lowestFree), _before.rlim_max};
    if (setrlimit(RLIMIT_NOFILE, &none) != 0) throw std::runtime_error("The descriptor limit cannot be lowered");
}

NoFreeDescriptors::~NoFreeDescriptors() {
    setrlimit(RLIMIT_NOFILE, &_before);
}

}  // namespace Testing

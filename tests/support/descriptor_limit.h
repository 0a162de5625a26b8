#pragma once

#include <sys/resource.h>

namespace Testing {

/// While it lives, the process can open no further file: every open fails with EMFILE, as when a game has run out of
/// descriptors. Keep it short, since it holds for every thread.
class NoFreeDescriptors {
public:
    NoFreeDescriptors();
    NoFreeDescriptors(const NoFreeDescriptors&) = delete;
    ~NoFreeDescriptors();

private:
    rlimit _before{};
};

}  // namespace Testing

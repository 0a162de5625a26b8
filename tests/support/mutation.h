#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace Testing {

/// A damaged copy of a message: bytes changed, inserted or cut off.
std::vector<uint8_t> Mutate(std::vector<uint8_t> bytes, std::mt19937& random);

}  // namespace Testing

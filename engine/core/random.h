#pragma once

#include <random>
#include <string>
#include <string_view>

#include "engine/core/math.h"

/// The current world's random numbers, repeatable from its seed. Not for secrets.
namespace Engine::Random {

/// In [0, 1].
float Value();
float Range(float min, float max);
/// `end` itself is never drawn; an empty range gives `first`.
int Range(int first, int end);
/// A version-4 GUID in lower case. Drawn from the system, not from the seed, since other processes see it.
std::string Guid();

/// Numbers that every process draws alike from the same seed text, whatever its machine or build: for what the
/// devices of a match have to agree on without telling each other. Not for secrets.
class SharedGenerator {
public:
    explicit SharedGenerator(std::string_view seed);

    /// `end` itself is never drawn; an empty range gives `first`.
    int Range(int first, int end);

private:
    std::mt19937 _bits;  // unlike the distributions, the same everywhere
};

}  // namespace Engine::Random

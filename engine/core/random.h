#pragma once

#include <string>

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

}  // namespace Engine::Random

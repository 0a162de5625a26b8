#pragma once

#include <string>

#include "engine/core/core.h"
#include "engine/core/random.h"

namespace Aerovant::Utils {

namespace GameUtils {

/// The nicknames of online bots.
const std::vector<std::string>& RandomNames();
std::string GetRandomBotName();
/// The same on every device whose generator has the same seed.
std::string GetRandomBotName(Random::SharedGenerator& generator);
std::string GenerateRandomName();

void DestroyAllChildren(Object& parent);

constexpr float MaxVelocityToJetThrustClamp(float value) {
    return value * 0.27f * 0.46f * 0.05f / 0.95f;
}

}  // namespace GameUtils

namespace MathUtils {

constexpr bool IsZero(float value) {
    return value == 0;
}
/// Also true for what is too small for a float.
constexpr bool IsZero(double value) {
    return IsZero(static_cast<float>(value));
}

}  // namespace MathUtils

namespace CollectionUtils {

template <class Map>
std::vector<typename Map::key_type> GetKeysListFormDict(const Map& dict) {
    std::vector<typename Map::key_type> keys;
    for (const auto& entry : dict) keys.push_back(entry.first);
    return keys;
}

}  // namespace CollectionUtils
}  // namespace Aerovant::Utils

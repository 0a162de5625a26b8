/*
 * Picks bot names from a list read from a JSON content file, makes up pilot names from a random
 * number, and destroys an object's children.
 */
#include "app/data/utils/game_utils.h"

#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"

namespace Aerovant::Utils::GameUtils {

const std::vector<std::string>& RandomNames() {
    // Read and parsed on the first call; if that throws, the next call tries again.
    static const auto randomNames = Json::Parse<std::vector<std::string>>(ContentFiles::Read("names/bot_names.json"));
    return randomNames;
}

std::string GetRandomBotName() {
    return RandomNames()[Random::Range(0, static_cast<int>(RandomNames().size()))];
}

std::string GetRandomBotName(Random::SharedGenerator& generator) {
    return RandomNames()[generator.Range(0, static_cast<int>(RandomNames().size()))];
}

std::string GenerateRandomName() {
    return "Pilot" + std::to_string(Random::Range(1000000, 9999999));
}

void DestroyAllChildren(Object& parent) {
    for (Object* child : parent.Children()) child->Destroy();
}

}  // namespace Aerovant::Utils::GameUtils

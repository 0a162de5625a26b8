/*
 * Merges the tuning files into one JSON document, applies the patch, and derives both the hash and
 * the typed definitions from the resulting text. Bad input ends the load with an error that names
 * the file or setting to correct.
 */
#include "backend/rules/configuration.h"

#include <set>

#include <fmt/format.h>

#include "backend/crypto.h"
#include "engine/core/files.h"
#include "engine/core/json_library.h"
#include "engine/core/resources.h"

namespace Backend {
namespace {

namespace Json = Engine::Json;

template <class T>
T ParseNamed(const std::string& name, std::string_view text) {
    try {
        return Json::Parse<T>(text);
    } catch (const Json::Error& error) {
        throw std::runtime_error(fmt::format("Correct {}: {}", name, error.what()));
    }
}

}  // namespace

Configuration Configuration::Load(std::string_view patch) {
    std::set<std::filesystem::path> files;  // sorted, so that the hash is the same from run to run
    for (const auto& entry : std::filesystem::directory_iterator(Engine::ContentFiles::Path("tuning"))) {
        if (entry.path().extension() == ".json") files.insert(entry.path());
    }

    Json::Value document = Json::Value::object();
    for (const auto& file : files) {
        // The stem becomes the key, so ranks.json would fill "ranks", which Definitions reads.
        document[file.stem().string()] = ParseNamed<Json::Value>(file, Engine::Files::Read(file).value_or(""));
    }
    // Under merge patch rules objects merge member by member, null removes a member, and an array
    // is replaced whole.
    document.merge_patch(ParseNamed<Json::Value>("the tuning patch", patch));

    Configuration configuration{.text = document.dump()};
    configuration.hash = Crypto::Sha1(configuration.text);
    // Parsed from the dumped text rather than from the document, so that definitions, hash and
    // download cannot differ.
    configuration.definitions = ParseNamed<Definitions>("the tuning", configuration.text);
    if (!configuration.definitions.aircrafts.contains(configuration.definitions.newPlayer.Aircraft)) {
        throw std::runtime_error("Correct the tuning: new_player.Aircraft names no aircraft");
    }
    return configuration;
}

}  // namespace Backend

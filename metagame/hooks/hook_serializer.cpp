/*
 * Decodes one typed hook argument from a JSON array, and writes hook results as such an array.
 */
#include "metagame/hooks/hook_serializer.h"

#include "engine/core/json_library.h"
#include "engine/core/log.h"
#include "platform/text.h"

namespace Brakken::MetagameBase {

namespace Json = Engine::Json;

std::any HookJSONSerializer::Unmarshal(std::string_view additionalArgs, const Persistency::JsonType& type) const {
    const auto elements = Json::Parse<Json::Value>(additionalArgs);
    if (!elements.is_array()) throw Json::Error("The hook arguments are not a JSON array");

    for (const Json::Value& element : elements) {
        if (element.is_structured()) throw Json::Error("A hook argument is not a plain value");
        // A string element already holds JSON text, while a number or boolean is dumped to get its
        // text, so 5 and "5" both reach the parser as 5.
        const std::string text = element.is_string() ? element.get<std::string>() : element.dump();
        if (const auto bare = Platform::Text::Trim(text); bare.empty() || bare == "null") continue;
        try {
            return type.parse(text);
        } catch (const std::exception& error) {
            Engine::Log::Warning("A hook argument does not decode: {}", error.what());
            throw;
        }
    }
    return {};
}

std::string HookJSONSerializer::Marshal(const std::vector<HookResult>& objects) const {
    Json::Value texts = Json::Value::array();
    // Without results the text is "[]", which Unmarshal() reads as no argument.
    for (const HookResult& object : objects) texts.push_back(object.ToJson());
    return texts.dump(2);
}

}  // namespace Brakken::MetagameBase

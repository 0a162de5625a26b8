/*
 * Implements the JSON and protobuf serializers and the strict check behind JSON decoding. For a
 * plain record, Decode writes the filled value back to text and compares it with the input, so a
 * member the type lacks shows up as missing; protobuf messages skip that check.
 */
#include "metagame/velora/serializers.h"

#include <fmt/format.h>

#include "engine/core/json_library.h"

namespace Velora {
namespace {

namespace Json = Engine::Json;

// Compares names, not values: {"a":1,"b":2} against {"a":0} throws for b. Arrays are walked to the
// shorter length, and values of differing kinds pass.
void RequireSameMembers(const Json::Value& received, const Json::Value& understood) {
    if (received.is_array() && understood.is_array()) {
        for (size_t i = 0; i < std::min(received.size(), understood.size()); ++i) {
            RequireSameMembers(received[i], understood[i]);
        }
    } else if (received.is_object() && understood.is_object()) {
        for (const auto& [name, member] : received.items()) {
            if (!understood.contains(name)) throw Json::Error(fmt::format("Unexpected member '{}' in JSON", name));
            RequireSameMembers(member, understood[name]);
        }
    }
}

}  // namespace

void IVeloraSerializer::RequireKnownMembers(std::string_view received, std::string_view understood) {
    RequireSameMembers(Json::Parse<Json::Value>(received), Json::Parse<Json::Value>(understood));
}

// Reached, for one, when a request with a JSON body expects a protobuf message in reply.
void JsonSerializer::DecodeMessage(std::string_view bytes, protos::Message& message) const {
    protos::FromPlainJson(bytes, message);
}

std::string ProtobufSerializer::Encode(const Body& body) const {
    if (!body.Message()) throw std::invalid_argument("The body is not a protobuf message");
    return protos::Encode(*body.Message(), _format);
}

void ProtobufSerializer::DecodeMessage(std::string_view bytes, protos::Message& message) const {
    protos::Decode(bytes, _format, message);
}

SharedSerializer SerializerFactory::CreateJsonSerializer() const {
    return std::make_shared<JsonSerializer>();
}

SharedSerializer SerializerFactory::CreateProtobufSerializer(SerializationFormat format) const {
    return std::make_shared<ProtobufSerializer>(format);
}

}  // namespace Velora

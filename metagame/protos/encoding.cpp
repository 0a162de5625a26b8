/*
 * Converts protobuf messages in two separate ways. Encode() and Decode() use the library's own
 * binary or JSON form, as the given format says. ToPlainJson() and FromPlainJson() instead walk
 * the fields by reflection: WriteObject() and ReadObject() pass each field to a singular or a
 * repeated helper, and these come back to them for nested messages. The walk knows bool, int32,
 * int64, string and message fields, so a message that gains a field of another type needs a new
 * case in both directions.
 */
#include "metagame/protos/encoding.h"

#include <charconv>

#include <fmt/format.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>
#include <strings.h>

#include "engine/core/json.h"

namespace protos {
namespace {

namespace Json = Engine::Json;
using Field = google::protobuf::FieldDescriptor;

[[noreturn]] void FailUndefinedFormat() {
    throw std::invalid_argument("Undefined SerializationFormat");
}

// The cause is the message's definition and not the text being read, hence a logic_error and not a
// Json::Error.
[[noreturn]] void FailUnsupported(const Field& field) {
    throw std::logic_error(field.full_name() + " has no plain JSON form");
}

void WriteObject(Json::Value& json, const Message& message);

void WriteSingular(Json::Value& json, const Message& message, const Field& field) {
    const auto& access = *message.GetReflection();
    switch (field.type()) {
        case Field::TYPE_BOOL: return Json::WriteBool(json, access.GetBool(message, &field));
        case Field::TYPE_INT32: return Json::WriteInteger(json, access.GetInt32(message, &field));
        case Field::TYPE_INT64: return Json::WriteInteger(json, access.GetInt64(message, &field));
        case Field::TYPE_STRING: return Json::WriteText(json, access.GetString(message, &field));
        case Field::TYPE_MESSAGE: return WriteObject(json, access.GetMessage(message, &field));
        default: FailUnsupported(field);
    }
}

void WriteRepeated(Json::Value& json, const Message& message, const Field& field) {
    // Map fields pass, because protobuf gives them message type. A list of plain values is refused
    // even when it is empty, since its size is not looked at before this.
    if (field.type() != Field::TYPE_MESSAGE) FailUnsupported(field);
    const auto& access = *message.GetReflection();
    // Done before the loop, so that a field without elements still becomes {} or [].
    field.is_map() ? Json::MakeObject(json) : Json::MakeArray(json);
    for (int i = 0; i < access.FieldSize(message, &field); ++i) {
        const Message& element = access.GetRepeatedMessage(message, &field, i);
        if (field.is_map()) {
            // Reflection shows a map as repeated entry messages, each with a key and a value
            // field. The key is fetched as a string, so the maps of these messages must have
            // string keys.
            const std::string key = element.GetReflection()->GetString(element, field.message_type()->map_key());
            WriteSingular(Json::AddMember(json, key), element, *field.message_type()->map_value());
        } else {
            WriteObject(Json::AddElement(json), element);
        }
    }
}

void WriteObject(Json::Value& json, const Message& message) {
    Json::MakeObject(json);
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
        const Field& field = *message.GetDescriptor()->field(i);
        // Repeated fields are written even when empty, and plain fields without presence even at
        // zero. A field that tracks presence, such as a nested message, is left out while it is
        // unset.
        if (field.is_repeated()) {
            WriteRepeated(Json::AddMember(json, field.name()), message, field);
        } else if (!field.has_presence() || message.GetReflection()->HasField(message, &field)) {
            WriteSingular(Json::AddMember(json, field.name()), message, field);
        }
    }
}

void ReadObject(const Json::Value& json, Message& message);

/// A number may come quoted, as the protobuf JSON mapping writes 64-bit ones.
template <class Integer>
Integer ReadInteger(const Json::Value& json) {
    if (!Json::IsText(json)) {
        return Json::ReadInteger(json, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max());
    }
    const std::string text = Json::ReadText(json);
    Integer value = 0;
    // Parsing must use up the whole text: "12" gives 12, while "12a", " 12" and "" throw. A number
    // too large for the type throws as well, such as "3000000000" for an int32.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) throw Json::Error("Expected a whole number in JSON");
    return value;
}

void ReadSingular(const Json::Value& json, Message& message, const Field& field) {
    const auto& access = *message.GetReflection();
    switch (field.type()) {
        case Field::TYPE_BOOL: return access.SetBool(&message, &field, Json::ReadBool(json));
        case Field::TYPE_INT32: return access.SetInt32(&message, &field, ReadInteger<int32_t>(json));
        case Field::TYPE_INT64: return access.SetInt64(&message, &field, ReadInteger<int64_t>(json));
        case Field::TYPE_STRING: return access.SetString(&message, &field, Json::ReadText(json));
        // Asking for the mutable message creates it, so even an empty object {} marks the field as
        // present.
        case Field::TYPE_MESSAGE: return ReadObject(json, *access.MutableMessage(&message, &field));
        default: FailUnsupported(field);
    }
}

void ReadRepeated(const Json::Value& json, Message& message, const Field& field) {
    if (field.type() != Field::TYPE_MESSAGE) FailUnsupported(field);
    const auto add = [&]() -> Message& { return *message.GetReflection()->AddMessage(&message, &field); };
    if (!field.is_map()) return Json::ForEachElement(json, [&](const Json::Value& each) { ReadObject(each, add()); });

    Json::ForEachMember(json, [&](const std::string& key, const Json::Value& value) {
        Message& entry = add();
        entry.GetReflection()->SetString(&entry, field.message_type()->map_key(), key);
        ReadSingular(value, entry, *field.message_type()->map_value());
    });
}

const Field& FindField(const Message& message, const std::string& name) {
    const auto& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
        const std::string& candidate = type.field(i)->name();
        // The sizes are compared first because strcasecmp stops at a zero character, and a JSON
        // name may contain one; without this, such a name could match a shorter field.
        if (candidate.size() == name.size() && strcasecmp(candidate.c_str(), name.c_str()) == 0) return *type.field(i);
    }
    throw Json::Error(fmt::format("{} has no member '{}'", type.name(), name));
}

void ReadObject(const Json::Value& json, Message& message) {
    Json::ForEachMember(json, [&](const std::string& name, const Json::Value& member) {
        const Field& field = FindField(message, name);
        // A null counts as absent for a nested message, a list of messages or a map, as all three
        // have message type. A null for a plain value goes on to its reader.
        if (Json::IsNull(member) && field.type() == Field::TYPE_MESSAGE) return;
        field.is_repeated() ? ReadRepeated(member, message, field) : ReadSingular(member, message, field);
    });
}

}  // namespace

// The comparison is exact, so "JSON" gives the binary format.
SerializationFormat FormatNamed(std::string_view serializer) {
    return serializer == "json" ? SerializationFormat::Json : SerializationFormat::Protobuf;
}

std::string Encode(const Message& message, SerializationFormat format) {
    if (format == SerializationFormat::Protobuf) return message.SerializeAsString();
    if (format != SerializationFormat::Json) FailUndefinedFormat();

    google::protobuf::util::JsonPrintOptions options;
    options.always_print_primitive_fields = true;
    std::string text;
    if (!MessageToJsonString(message, &text, options).ok()) {
        throw std::invalid_argument("Cannot write " + message.GetTypeName() + " as JSON");
    }
    return text;
}

void Decode(std::string_view bytes, SerializationFormat format, Message& message) {
    if (format != SerializationFormat::Protobuf && format != SerializationFormat::Json) FailUndefinedFormat();
    // The library's own messages may quote the bytes, which may hold a secret.
    const google::protobuf::LogSilencer silence;
    const bool isDecoded =
        format == SerializationFormat::Protobuf
            ? message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))
            : google::protobuf::util::JsonStringToMessage({bytes.data(), bytes.size()}, &message).ok();
    // Names only the message's type, so that the error does not carry the bytes either.
    if (!isDecoded) throw DecodeError("Malformed " + message.GetTypeName());
}

std::string ToPlainJson(const Message& message) {
    return Json::Compose([&](Json::Value& json) { WriteObject(json, message); });
}

// The message is not cleared first: list elements are added to those it holds, and an error midway
// leaves the fields read before it filled.
void FromPlainJson(std::string_view text, Message& message) {
    Json::WithParsed(text, [&](const Json::Value& json) { ReadObject(json, message); });
}

}  // namespace protos

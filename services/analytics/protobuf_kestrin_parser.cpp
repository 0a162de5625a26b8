/*
 * Walks a protobuf message by reflection and writes its fields as text, without knowing its type
 * at compile time. ToStringMap makes one parameter per field through ParseFields; a nested message
 * comes back to ParseFields through BareText and ParseMessage, which join its fields into one
 * JSON-like text. The quoting mode is what differs between the levels: top-level texts stay bare,
 * nested ones are quoted.
 */
#include "services/analytics/protobuf_kestrin_parser.h"

#include <fmt/format.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include "platform/base64.h"

namespace Orlo::Modules::AnalyticsModule::ProtobufKestrinParser {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// For a string a and a number 5, None writes a and 5, AroundTexts writes "a" and 5, and Always
// writes "a" and "5". Always serves map keys, which JSON requires to be strings.
enum class Quotes { None, AroundTexts, Always };

/// One value of a message: a plain field, or an element of a repeated one.
struct Value {
    // Only a reference, so the message must outlive the value.
    const Message& message;
    const FieldDescriptor* field;
    // Used only when the field is repeated.
    int index = 0;

    // Takes the two Reflection getters for one type and calls the one that suits the field. The
    // pair must match the field's C++ type, because Reflection treats a mismatch as a fatal error.
    decltype(auto) Get(auto plain, auto repeated) const {
        const Reflection* const reflection = message.GetReflection();
        return field->is_repeated() ? (reflection->*repeated)(message, field, index)
                                    : (reflection->*plain)(message, field);
    }

    const Message& Nested() const {
        const Reflection* const reflection = message.GetReflection();
        return field->is_repeated() ? reflection->GetRepeatedMessage(message, field, index)
                                    : reflection->GetMessage(message, field);
    }
};

// Declared early because the functions call each other in a circle: a message holds values, and a
// value can be a message.
std::string ParseMessage(const Message& message);

std::string EnumName(const Value& value) {
    const int number = value.Get(&Reflection::GetEnumValue, &Reflection::GetRepeatedEnumValue);
    const auto* const named = value.field->enum_type()->FindValueByNumber(number);
    // An open enum can hold a number that its definition does not name; such a value is written as
    // the number.
    return named ? std::string(named->name()) : std::to_string(number);
}

std::string BareText(const Value& value) {
    const auto text = [&](auto plain, auto repeated) { return fmt::to_string(value.Get(plain, repeated)); };
    switch (value.field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return text(&Reflection::GetInt32, &Reflection::GetRepeatedInt32);
        case FieldDescriptor::CPPTYPE_INT64: return text(&Reflection::GetInt64, &Reflection::GetRepeatedInt64);
        case FieldDescriptor::CPPTYPE_UINT32: return text(&Reflection::GetUInt32, &Reflection::GetRepeatedUInt32);
        case FieldDescriptor::CPPTYPE_UINT64: return text(&Reflection::GetUInt64, &Reflection::GetRepeatedUInt64);
        case FieldDescriptor::CPPTYPE_DOUBLE: return text(&Reflection::GetDouble, &Reflection::GetRepeatedDouble);
        case FieldDescriptor::CPPTYPE_FLOAT: return text(&Reflection::GetFloat, &Reflection::GetRepeatedFloat);
        case FieldDescriptor::CPPTYPE_BOOL: return text(&Reflection::GetBool, &Reflection::GetRepeatedBool);
        case FieldDescriptor::CPPTYPE_ENUM: return EnumName(value);
        case FieldDescriptor::CPPTYPE_MESSAGE: return ParseMessage(value.Nested());
        case FieldDescriptor::CPPTYPE_STRING: break;
    }
    const std::string bytes = value.Get(&Reflection::GetString, &Reflection::GetRepeatedString);
    // Strings and bytes share one C++ type, so the declared type decides. Bytes may not be valid
    // text, hence Base64.
    return value.field->type() == FieldDescriptor::TYPE_BYTES ? Platform::Base64::Encode(bytes) : bytes;
}

std::string ParseValue(const Value& value, Quotes quotes) {
    const FieldDescriptor::CppType type = value.field->cpp_type();
    // Enums count as texts because they are written by name. Bytes count too, through their C++
    // type.
    const bool isText = type == FieldDescriptor::CPPTYPE_STRING || type == FieldDescriptor::CPPTYPE_ENUM;
    const bool isQuoted = quotes == Quotes::Always || (quotes == Quotes::AroundTexts && isText);
    return isQuoted ? fmt::format("\"{}\"", BareText(value)) : BareText(value);
}

// Reflection shows a map as a repeated field of entry messages, each with a key and a value. An
// entry from 3 to 4 becomes "3":4.
std::string ParseMapEntry(const Message& entry) {
    const Descriptor* const type = entry.GetDescriptor();
    return fmt::format("{}:{}", ParseValue({entry, type->map_key()}, Quotes::Always),
                       ParseValue({entry, type->map_value()}, Quotes::AroundTexts));
}

// The quoting mode applies to single fields only. Elements of a list quote their texts even at the
// top level, so a list of a and b becomes ["a","b"].
std::string ParseField(const Message& message, const FieldDescriptor* field, Quotes quotes) {
    if (!field->is_repeated()) return ParseValue({message, field}, quotes);

    std::vector<std::string> parts;
    for (int i = 0; i < message.GetReflection()->FieldSize(message, field); ++i) {
        const Value element{message, field, i};
        parts.push_back(field->is_map() ? ParseMapEntry(element.Nested()) : ParseValue(element, Quotes::AroundTexts));
    }
    const std::string list = fmt::to_string(fmt::join(parts, ","));
    return field->is_map() ? '{' + list + '}' : '[' + list + ']';
}

/// Asked of fields that are present, as a member of a oneof is even at its default.
bool IsDefaultValue(const Message& message, const FieldDescriptor* field) {
    // A repeated field is listed only when it has elements, and a message only when it is set, so
    // neither counts as default. A set but empty message is therefore kept, as {}.
    if (field->is_repeated() || field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) return false;
    // Compared by number, since BareText would give the name of the zero value.
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_ENUM) {
        return message.GetReflection()->GetEnumValue(message, field) == 0;
    }
    const std::string text = BareText({message, field});
    // Decided before the comparison below, so that a string that reads 0 or false is kept.
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_STRING) return text.empty();
    // The text -0 is how negative zero is written, which protobuf can report as present.
    return text == "0" || text == "-0" || text == "false";
}

TextMap ParseFields(const Message& message, Quotes quotes) {
    std::vector<const FieldDescriptor*> present;
    // ListFields leaves out unset fields and empty lists, so only the remaining defaults need
    // filtering.
    message.GetReflection()->ListFields(message, &present);
    TextMap fields;
    for (const FieldDescriptor* field : present) {
        if (!IsDefaultValue(message, field)) fields[std::string(field->name())] = ParseField(message, field, quotes);
    }
    return fields;
}

std::string ParseMessage(const Message& message) {
    const Descriptor::WellKnownType kind = message.GetDescriptor()->well_known_type();
    // Protobuf's own JSON writer handles these two. Written field by field, a Struct would show
    // its inner wrapper messages and a Timestamp its seconds and nanos.
    if (kind == Descriptor::WELLKNOWNTYPE_STRUCT || kind == Descriptor::WELLKNOWNTYPE_TIMESTAMP) {
        std::string json;
        if (!google::protobuf::util::MessageToJsonString(message, &json).ok()) return "";
        // The JSON form of a timestamp is a quoted string; without the quotes it is the bare date
        // and time.
        if (kind == Descriptor::WELLKNOWNTYPE_TIMESTAMP) std::erase(json, '"');
        return json;
    }
    std::vector<std::string> pairs;
    for (const auto& [name, text] : ParseFields(message, Quotes::AroundTexts)) {
        pairs.push_back(fmt::format("\"{}\":{}", name, text));
    }
    // The doubled braces are fmt's escape for literal ones, so a message with no pairs gives {}.
    return fmt::format("{{{}}}", fmt::join(pairs, ","));
}

}  // namespace

std::string GetProtoName(const Message* message) {
    return message ? std::string(message->GetDescriptor()->full_name()) : "";
}

TextMap ToStringMap(const Message* message) {
    return message ? ParseFields(*message, Quotes::None) : TextMap();
}

}  // namespace Orlo::Modules::AnalyticsModule::ProtobufKestrinParser

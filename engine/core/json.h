#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

/// Lists, inside a record, the fields that travel as JSON under their own names. A record whose member names differ
/// writes the method itself: `void VisitFields(auto&& field) { field("host", Host); }`.
#define JSON_FIELDS(...)                                              \
    void VisitFields(auto&& field) {                                  \
        ::Engine::Json::VisitNamed(#__VA_ARGS__, field, __VA_ARGS__); \
    }

/// Converts between JSON and records, lists, maps with text keys, optionals, enumerations and plain values, without
/// the cost of the JSON library's header.
///
/// Reading ignores unknown members, and leaves a field alone whose member is missing or null. Another type takes part
/// by declaring `ReadJson(const Json::Value&, T&)` and `WriteJson(Json::Value&, const T&)` in its own namespace.
namespace Engine::Json {

/// The members of an object: in the order of insertion, and found by hash. Defined in "engine/core/json_library.h".
template <class Key, class T, class IgnoredLess, class Allocator>
class Members;

using Value = nlohmann::basic_json<Members>;

/// Malformed text, or a value of the wrong kind.
class Error : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

void WithParsed(std::string_view text, const std::function<void(const Value&)>& use);
/// The compact text of what `fill` writes.
std::string Compose(const std::function<void(Value&)>& fill);

bool IsNull(const Value& json);
bool IsText(const Value& json);
/// Null when the member is missing. Throws unless `json` is an object.
const Value* FindMember(const Value& json, std::string_view name);
void ForEachMember(const Value& json, const std::function<void(const std::string&, const Value&)>& visit);
void ForEachElement(const Value& json, const std::function<void(const Value&)>& visit);
bool ReadBool(const Value& json);
int64_t ReadInteger(const Value& json, int64_t min, int64_t max);
double ReadNumber(const Value& json);
std::string ReadText(const Value& json);

void MakeObject(Value& json);
void MakeArray(Value& json);
Value& AddMember(Value& json, std::string_view name);
Value& AddElement(Value& json);
void Copy(const Value& from, Value& to);
void WriteBool(Value& json, bool value);
void WriteInteger(Value& json, int64_t value);
void WriteNumber(Value& json, double value);
void WriteNumber(Value& json, float value);
void WriteText(Value& json, std::string_view value);

/// Takes the first name off a comma-separated list.
std::string_view NextName(std::string_view& names);

void VisitNamed(std::string_view names, auto& visit, auto&... fields) {
    (visit(NextName(names), fields), ...);
}

template <class T>
void Read(const Value& json, T& value) {
    if constexpr (std::is_same_v<T, Value>) {
        Copy(json, value);
    } else if (IsNull(json)) {
        return;
    } else if constexpr (requires { ReadJson(json, value); }) {
        ReadJson(json, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = ReadBool(json);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadInteger(json, INT32_MIN, INT32_MAX));
    } else if constexpr (std::is_integral_v<T>) {
        constexpr auto max = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(ReadInteger(json, std::numeric_limits<T>::min(), max));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(ReadNumber(json));
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = ReadText(json);
    } else if constexpr (requires { value.has_value(); }) {
        Read(json, value.emplace());
    } else if constexpr (requires { typename T::mapped_type; }) {
        value.clear();
        ForEachMember(json, [&](const std::string& name, const Value& member) { Read(member, value[name]); });
    } else if constexpr (requires { value.emplace_back(); }) {
        value.clear();
        ForEachElement(json, [&](const Value& element) { Read(element, value.emplace_back()); });
    } else {
        value.VisitFields([&](std::string_view name, auto& field) {
            if (const Value* member = FindMember(json, name)) Read(*member, field);
        });
    }
}

template <class T>
void Write(Value& json, const T& value) {
    if constexpr (std::is_same_v<T, Value>) {
        Copy(value, json);
    } else if constexpr (requires { WriteJson(json, value); }) {
        WriteJson(json, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        WriteBool(json, value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        WriteInteger(json, static_cast<int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        WriteNumber(json, value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        WriteText(json, value);
    } else if constexpr (requires { value.has_value(); }) {
        if (value) Write(json, *value);
    } else if constexpr (requires { typename T::mapped_type; }) {
        MakeObject(json);
        for (const auto& [name, member] : value) Write(AddMember(json, name), member);
    } else if constexpr (requires { value.begin(); }) {
        MakeArray(json);
        for (const auto& element : value) Write(AddElement(json), element);
    } else {
        MakeObject(json);
        // One list of fields serves both directions; this visitor only reads.
        const_cast<T&>(value).VisitFields(
            [&](std::string_view name, const auto& field) { Write(AddMember(json, name), field); });
    }
}

template <class T>
void Overwrite(std::string_view text, T& value) {
    WithParsed(text, [&](const Value& json) { Read(json, value); });
}

template <class T>
T Parse(std::string_view text) {
    T value{};
    Overwrite(text, value);
    return value;
}

template <class T>
std::string ToText(const T& value) {
    return Compose([&](Value& json) { Write(json, value); });
}

}  // namespace Engine::Json

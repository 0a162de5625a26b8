#include "engine/core/json.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/json_library.h"

namespace Engine::Json {
namespace {

/// Copying and writing a value recurse, so text from outside must not nest without bound: a value may lie inside at
/// most this many arrays and objects.
constexpr size_t MaxDepth = 64;

void Expect(bool holds, const char* kind, const Value& json) {
    if (!holds) throw Error(fmt::format("Expected {} in JSON, found {}", kind, json.type_name()));
}

/// Builds the value from the library's parser's events, in time linear in the text whatever its shape. (The library's
/// own builder, given a callback to limit the depth, looks through all of a container's members each time one of them
/// closes.) A repeated name keeps its first place and takes the last value.
class Builder {
public:
    explicit Builder(Value& root) : _root(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Value::number_integer_t value) { return Put(value); }
    bool number_unsigned(Value::number_unsigned_t value) { return Put(value); }
    bool number_float(Value::number_float_t value, const Value::string_t&) { return Put(value); }
    bool string(Value::string_t& value) { return Put(std::move(value)); }
    bool binary(Value::binary_t& value) { return Put(std::move(value)); }

    bool start_object(size_t) { return Open(Value::value_t::object); }
    bool start_array(size_t) { return Open(Value::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Value::string_t& name) {
        CheckDepth();
        _member = &(*_open.back())[std::move(name)];
        return true;
    }

    template <class Exception>
    [[noreturn]] bool parse_error(size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    void CheckDepth() const {
        if (_open.size() > MaxDepth) throw Error("JSON is nested too deeply");
    }

    /// Where the next value goes: the root, the member just named, or a new element.
    Value& Place() {
        if (_open.empty()) return _root;
        if (_open.back()->is_object()) return *std::exchange(_member, nullptr);
        return _open.back()->emplace_back();
    }

    bool Put(Value value) {
        CheckDepth();
        Place() = std::move(value);
        return true;
    }

    bool Open(Value::value_t type) {
        CheckDepth();
        Value& opened = Place();
        opened = Value(type);
        _open.push_back(&opened);
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    Value& _root;
    /// The arrays and objects that are open, the innermost last. Each lies in the one before it, which gets no new
    /// member or element until the later one has closed, so that the pointers hold.
    std::vector<Value*> _open;
    Value* _member = nullptr;
};

}  // namespace

void WithParsed(std::string_view text, const std::function<void(const Value&)>& use) {
    Value json;
    try {
        Builder builder(json);
        Value::sax_parse(text, &builder);
    } catch (const Value::parse_error& error) {
        // The library's own message quotes the text, which may hold a secret.
        throw Error(fmt::format("Malformed JSON at byte {}", error.byte));
    } catch (const Value::out_of_range&) {
        throw Error("A number in JSON is out of range");
    }
    use(json);
}

std::string Compose(const std::function<void(Value&)>& fill) {
    Value json;
    fill(json);
    return json.dump(-1, ' ', false, Value::error_handler_t::replace);
}

bool IsNull(const Value& json) {
    return json.is_null();
}

bool IsText(const Value& json) {
    return json.is_string();
}

const Value* FindMember(const Value& json, std::string_view name) {
    Expect(json.is_object(), "an object", json);
    const auto found = json.find(std::string(name));
    return found == json.end() ? nullptr : &*found;
}

void ForEachMember(const Value& json, const std::function<void(const std::string&, const Value&)>& visit) {
    Expect(json.is_object(), "an object", json);
    for (auto member = json.begin(); member != json.end(); ++member) visit(member.key(), member.value());
}

void ForEachElement(const Value& json, const std::function<void(const Value&)>& visit) {
    Expect(json.is_array(), "an array", json);
    for (const Value& element : json) visit(element);
}

bool ReadBool(const Value& json) {
    Expect(json.is_boolean(), "true or false", json);
    return json.get<bool>();
}

int64_t ReadInteger(const Value& json, int64_t min, int64_t max) {
    const double number = ReadNumber(json);
    const bool isWhole = json.is_number_unsigned() ? json.get<uint64_t>() <= INT64_MAX
                         : json.is_number_float()  ? number == std::trunc(number) && std::abs(number) < 0x1p63
                                                   : true;
    Expect(isWhole && json.get<int64_t>() >= min && json.get<int64_t>() <= max, "a whole number in range", json);
    return json.get<int64_t>();
}

double ReadNumber(const Value& json) {
    Expect(json.is_number(), "a number", json);
    return json.get<double>();
}

std::string ReadText(const Value& json) {
    Expect(json.is_string(), "a text", json);
    return json.get<std::string>();
}

void MakeObject(Value& json) {
    json = Value::object();
}
void MakeArray(Value& json) {
    json = Value::array();
}
Value& AddMember(Value& json, std::string_view name) {
    return json[std::string(name)];
}
Value& AddElement(Value& json) {
    return json.emplace_back();
}
void Copy(const Value& from, Value& to) {
    to = from;
}
void WriteBool(Value& json, bool value) {
    json = value;
}
void WriteInteger(Value& json, int64_t value) {
    json = value;
}
void WriteNumber(Value& json, double value) {
    json = value;
}
void WriteText(Value& json, std::string_view value) {
    json = value;
}

void WriteNumber(Value& json, float value) {
    json = std::strtod(fmt::to_string(value).c_str(), nullptr);  // 0.1f is written 0.1, not 0.10000000149011612
}

std::string_view NextName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

}  // namespace Engine::Json

#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/json.h"

namespace Brakken::Persistency {

using JsonValue = Engine::Json::Value;

/// Bytes that are stored as one Base64 text.
struct Bytes {
    std::string data;

    bool operator==(const Bytes&) const = default;
};
void ReadJson(const JsonValue& json, Bytes& bytes);
void WriteJson(JsonValue& json, const Bytes& bytes);

/// Turns the tree of an object's fields into text and back.
class ISerializer {
public:
    using Reader = std::function<void(const JsonValue&)>;
    using Writer = std::function<void(JsonValue&)>;

    virtual ~ISerializer() = default;

    virtual void DeserializeObject(std::string_view text, const Reader& read) const = 0;
    virtual std::string SerializeObject(const Writer& write) const = 0;
};

namespace Json {

struct JsonSerializerSettings {
    int indentation = -1;  ///< spaces per level; negative is compact
};

class JsonSerializer final : public ISerializer {
public:
    explicit JsonSerializer(JsonSerializerSettings settings = {}) : _settings(settings) {}

    void DeserializeObject(std::string_view text, const Reader& read) const override;
    std::string SerializeObject(const Writer& write) const override;

private:
    JsonSerializerSettings _settings;
};

}  // namespace Json

/// Stores objects at a base path, or by name below it. Errors of the file system are thrown as `std::system_error`, and
/// a damaged text as `Engine::Json::Error`; both name the file.
class IFilePersistency {
public:
    virtual ~IFilePersistency() = default;

    /// Nothing when the file is missing or holds null.
    template <class T>
    std::optional<T> Read(const std::optional<std::string>& filepath = {}) const {
        std::optional<T> object;
        ReadFile(filepath, [&](const JsonValue& json) { Engine::Json::Read(json, object); });
        return object;
    }

    template <class T>
    void Write(const T& object) const {
        Write(std::nullopt, object);
    }

    template <class T>
    void Write(const std::optional<std::string>& filepath, const T& object) const {
        WriteFile(filepath, [&](JsonValue& json) { Engine::Json::Write(json, object); });
    }

protected:
    virtual void ReadFile(const std::optional<std::string>& name, const ISerializer::Reader& read) const = 0;
    virtual void WriteFile(const std::optional<std::string>& name, const ISerializer::Writer& write) const = 0;
};

/// Files are readable by their owner only, and a failed write leaves the old content. A name that would leave the
/// base folder is refused with `std::invalid_argument`. Any thread may use it.
class FilePersistency final : public IFilePersistency {
public:
    explicit FilePersistency(std::filesystem::path filepath,
                             std::shared_ptr<const ISerializer> serializer = std::make_shared<Json::JsonSerializer>())
        : _filepath(std::move(filepath)), _serializer(std::move(serializer)) {}

private:
    void ReadFile(const std::optional<std::string>& name, const ISerializer::Reader& read) const override;
    void WriteFile(const std::optional<std::string>& name, const ISerializer::Writer& write) const override;
    std::filesystem::path PathOf(const std::optional<std::string>& name) const;

    std::filesystem::path _filepath;
    std::shared_ptr<const ISerializer> _serializer;
};

}  // namespace Brakken::Persistency

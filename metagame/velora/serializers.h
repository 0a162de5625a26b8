#pragma once

#include <concepts>
#include <memory>

#include "engine/core/json.h"
#include "metagame/protos/encoding.h"

namespace Velora {

using protos::SerializationFormat;

template <class T>
concept ProtobufMessage = std::derived_from<T, protos::Message>;

/// A copy of what a request carries: a protobuf message, anything that can be written as JSON, or nothing.
class Body {
public:
    Body() = default;
    Body(std::nullptr_t) {}

    template <class T>
    Body(const T& value) {
        if constexpr (ProtobufMessage<T>) {
            _message = std::make_shared<T>(value);
        } else {
            _json = Engine::Json::ToText(value);
        }
    }

    /// Null unless the body is a protobuf message.
    const protos::Message* Message() const { return _message.get(); }
    std::string ToJson() const { return _message ? protos::ToPlainJson(*_message) : _json; }

private:
    std::shared_ptr<const protos::Message> _message;
    std::string _json = "null";
};

/// Turns bodies into bytes, and bytes into messages or JSON records. What does not decode throws.
class IVeloraSerializer {
public:
    virtual ~IVeloraSerializer() = default;

    virtual std::string Encode(const Body& body) const = 0;

    /// In JSON, a member that `T` lacks is an error.
    template <class T>
    T Decode(std::string_view bytes) const {
        T value{};
        if constexpr (ProtobufMessage<T>) {
            DecodeMessage(bytes, value);
        } else {
            Engine::Json::Overwrite(bytes, value);
            RequireKnownMembers(bytes, Engine::Json::ToText(value));
        }
        return value;
    }

private:
    virtual void DecodeMessage(std::string_view bytes, protos::Message& message) const = 0;

    /// Throws if `received` has a member, at any depth, that did not survive into `understood`.
    static void RequireKnownMembers(std::string_view received, std::string_view understood);
};

/// Ordinary JSON. It fills a protobuf message by the names of its fields, whatever their case.
class JsonSerializer final : public IVeloraSerializer {
public:
    std::string Encode(const Body& body) const override { return body.ToJson(); }

private:
    void DecodeMessage(std::string_view bytes, protos::Message& message) const override;
};

/// Protobuf messages, in binary or in protobuf's JSON mapping.
class ProtobufSerializer final : public IVeloraSerializer {
public:
    explicit ProtobufSerializer(SerializationFormat format) : _format(format) {}

    std::string Encode(const Body& body) const override;

private:
    void DecodeMessage(std::string_view bytes, protos::Message& message) const override;

    SerializationFormat _format;
};

using SharedSerializer = std::shared_ptr<const IVeloraSerializer>;

class ISerializerFactory {
public:
    virtual ~ISerializerFactory() = default;

    virtual SharedSerializer CreateJsonSerializer() const = 0;
    virtual SharedSerializer CreateProtobufSerializer(SerializationFormat format) const = 0;
};

class SerializerFactory final : public ISerializerFactory {
public:
    SharedSerializer CreateJsonSerializer() const override;
    SharedSerializer CreateProtobufSerializer(SerializationFormat format) const override;
};

}  // namespace Velora

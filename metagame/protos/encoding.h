#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace protos {

using Message = google::protobuf::Message;

/// How messages travel on a connection. The server chooses.
enum class SerializationFormat { Json = 0, Protobuf = 1 };

/// The format that a serializer's name stands for: any name but "json" is binary.
SerializationFormat FormatNamed(std::string_view serializer);

/// Bytes that are not the message they should be.
class DecodeError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// In JSON, fields at their default values are written too.
std::string Encode(const Message& message, SerializationFormat format);
void Decode(std::string_view bytes, SerializationFormat format, Message& message);

/// The message as an ordinary JSON object, for readers that know nothing of protobuf: 64-bit numbers stay numbers.
std::string ToPlainJson(const Message& message);
/// Fills fields by name, whatever the case. A member that names no field is an error.
void FromPlainJson(std::string_view text, Message& message);

}  // namespace protos

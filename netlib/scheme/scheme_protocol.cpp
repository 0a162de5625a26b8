/*
 * Packs a message into bytes behind its type code and unpacks it again, with the list of types
 * frozen by first use.
 */
#include "netlib/scheme/scheme_protocol.h"

#include "netlib/scheme/scheme_reader.h"
#include "netlib/scheme/scheme_writer.h"

namespace SchemeSerialization {

// The freeze also keeps the returned span valid, since a later `push_back` could move the list. A
// null message is coded without coming here, so it freezes nothing.
std::span<const SchemeProtocol::MessageType> SchemeProtocol::SupportedTypes() {
    if (!_used) _used = true;  // a protocol in use is only read, so it needs no lock
    return _types;
}

Bytes SchemeProtocol::Serialize(const Scheme::ISerializable* message) {
    SchemeWriter writer;
    writer.WritePackage(*this, message);
    return std::move(writer).ToBinary();
}

std::unique_ptr<Scheme::ISerializable> SchemeProtocol::Deserialize(ByteView binary) {
    return SchemeReader(binary).ReadPackage(*this);
}

SchemeProtocol& SchemeProtocol::Add(MessageType type) {
    if (_used) throw std::logic_error("[SchemeProtocol] Cannot change protocol after usage!");
    _types.push_back(type);
    return *this;
}

}  // namespace SchemeSerialization

#pragma once

#include <typeindex>

#include "netlib/scheme/scheme.h"

namespace SchemeSerialization {

/// The message types that a package may hold. A type's code is its place in the list, from 1, so both peers have to
/// list the same types in the same order. Threads may share a protocol once it has been used.
class SchemeProtocol {
public:
    struct MessageType {
        std::type_index type;
        std::unique_ptr<Scheme::ISerializable> (*create)();
    };

    /// Appends a type, as in `protocol._<Hello>()._<Goodbye>()`. Throws once the protocol has been used.
    template <std::derived_from<Scheme::ISerializable> T>
    SchemeProtocol& _() {
        return Add({typeid(T), []() -> std::unique_ptr<Scheme::ISerializable> { return std::make_unique<T>(); }});
    }

    /// Counts as a use.
    std::span<const MessageType> SupportedTypes();

    Bytes Serialize(const Scheme::ISerializable* message);
    std::unique_ptr<Scheme::ISerializable> Deserialize(ByteView binary);

private:
    SchemeProtocol& Add(MessageType type);

    std::vector<MessageType> _types;
    bool _used = false;
};

}  // namespace SchemeSerialization

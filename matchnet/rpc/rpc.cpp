/*
 * Packs messages into bytes and reads them back, with a message's one `OnSerialize` naming its
 * fields for both directions.
 */
#include "matchnet/rpc/rpc.h"

#include "netlib/scheme/scheme_reader.h"
#include "netlib/scheme/scheme_writer.h"

namespace Aerovant::Networking {

void Rpc::OnSerialize(Scheme& scheme) {
    // The order of these calls is the layout on the wire, so client and room have to agree on it.
    scheme.Set(Route);
    scheme.Set(Timestamp);
    scheme.Set(Data, Scheme::DefaultMaxLength);
}

float Rpc::Now() {
    return static_cast<float>(Time::Unscaled());
}

Bytes Rpc::Serialize(const Scheme::ISerializable& message) {
    SchemeSerialization::SchemeWriter writer;
    writer.Write(message);
    return std::move(writer).ToBinary();
}

void Rpc::DeserializeInto(Scheme::ISerializable& message, ByteView data) {
    SchemeSerialization::SchemeReader(data).ReadInto(message);
}

}  // namespace Aerovant::Networking

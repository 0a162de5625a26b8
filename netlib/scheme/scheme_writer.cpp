/*
 * Appends fields to one growing buffer in the order of the walk. Numbers and lengths go in as VLQ
 * and raw bytes as they are, while bools are patched into a flags byte reserved earlier. A package
 * is its type code followed by the message's own fields.
 */
#include "netlib/scheme/scheme_writer.h"

#include "netlib/scheme/scheme_protocol.h"
#include "netlib/scheme/vlq_encoding.h"

namespace SchemeSerialization {
namespace {

// Spares small messages repeated growth; it is no limit.
constexpr size_t UsualMessageSize = 128;
constexpr int LossyAxisBits = 16;

}  // namespace

SchemeWriter::SchemeWriter() : Scheme(true) {
    _output.reserve(UsualMessageSize);
}

// Writing true, an int32 and true gives a flags byte of 1 | 2 = 3, then the four bytes of the
// integer. The byte is remembered by index because the buffer may move as it grows.
void SchemeWriter::Set(bool& value) {
    if (_flagsBit == BitsPerFlagsByte) {
        _flagsPosition = _output.size();
        _flagsBit = 0;
        _output.push_back(0);
    }
    _output[_flagsPosition] |= value << _flagsBit++;
}

void SchemeWriter::Set(std::string& value) {
    WriteCompressedUnsigned(value.size());
    WriteFixedSize({reinterpret_cast<const uint8_t*>(value.data()), value.size()});
}

void SchemeWriter::SetPackage(SchemeProtocol& protocol, std::unique_ptr<ISerializable>& message) {
    WritePackage(protocol, message.get());
}

void SchemeWriter::Write(const Bytes& bytes) {
    WriteCompressedUnsigned(bytes.size());
    WriteFixedSize(bytes);
}

// Writes no length, so the reader has to know it.
void SchemeWriter::WriteFixedSize(ByteView bytes) {
    _output.insert(_output.end(), bytes.begin(), bytes.end());
}

void SchemeWriter::WritePackage(SchemeProtocol& protocol, const ISerializable* message) {
    if (!message) return WriteCompressedUnsigned(0);
    const auto types = protocol.SupportedTypes();
    // Looks up the dynamic type exactly: a class derived from a listed one is not found. An
    // unlisted type throws before any byte is written.
    const auto found = std::ranges::find(types, std::type_index(typeid(*message)), &SchemeProtocol::MessageType::type);
    if (found == types.end()) throw InvalidDataError("[SchemeWriter] Type is not supported for protocol!");
    WriteCompressedUnsigned(found - types.begin() + 1);
    Write(*message);
}

void SchemeWriter::WriteLossy(Engine::Vec2 value, Engine::Vec2 min, Engine::Vec2 max) {
    for (const int axis : {0, 1}) WriteLossy(value[axis], min[axis], max[axis], LossyAxisBits);
}

void SchemeWriter::WriteLossy(Engine::Vec3 value, Engine::Vec3 min, Engine::Vec3 max) {
    for (const int axis : {0, 1, 2}) WriteLossy(value[axis], min[axis], max[axis], LossyAxisBits);
}

// Sixteen bits give 65534 steps, so over -360 to 360 one step is about 0.011. The reader has to
// take each axis with the same range and bits.
void SchemeWriter::WriteLossy(Engine::Quat rotation) {
    WriteLossy(Engine::ToEuler(rotation), Engine::Vec3(-360), Engine::Vec3(360));
}

void SchemeWriter::SetVlq(uint64_t& value) {
    VlqEncoding::Write(_output, value);
}

void SchemeWriter::SetVlq(int64_t& value) {
    VlqEncoding::Write(_output, value);
}

}  // namespace SchemeSerialization

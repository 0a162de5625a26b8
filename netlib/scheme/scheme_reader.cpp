/*
 * Decodes fields from the front of a borrowed view that shrinks as it is read. Raw bytes pass
 * through `Take`, which checks the length first, while VLQ numbers are decoded straight from
 * `_input`. Bools come out of a flags byte held between calls, so the fields have to be read in
 * the order they were written.
 */
#include "netlib/scheme/scheme_reader.h"

#include <utility>

#include "netlib/scheme/scheme_protocol.h"
#include "netlib/scheme/vlq_encoding.h"

namespace SchemeSerialization {

void SchemeReader::Set(bool& value) {
    // A new flags byte is fetched only when the eight bits of the last are spent, at the very
    // place where the writer opened it. A ninth bool therefore fetches a second byte.
    if (_flagsBit == BitsPerFlagsByte) {
        _flags = ReadByte();
        _flagsBit = 0;
    }
    value = (_flags >> _flagsBit++) & 1;
}

void SchemeReader::Set(std::string& value) {
    constexpr size_t maxPrefixSize = 5;
    const size_t sizeBefore = _input.size();
    const uint64_t length = ReadCompressedUnsigned();
    // The drop in `_input.size()` tells how many bytes the prefix took.
    if (sizeBefore - _input.size() > maxPrefixSize || length > INT32_MAX) {
        throw InvalidDataError("[SchemeReader] Corrupted data? String length is malformed!");
    }
    const ByteView text = Take(length);
    value.assign(reinterpret_cast<const char*>(text.data()), text.size());
}

void SchemeReader::Set(Bytes& bytes, int32_t maxLength) {
    bytes = ReadByteArray(maxLength);
}

void SchemeReader::SetFixedSize(std::span<uint8_t> bytes) {
    std::ranges::copy(Take(bytes.size()), bytes.begin());
}

void SchemeReader::SetPackage(SchemeProtocol& protocol, std::unique_ptr<ISerializable>& message) {
    message = ReadPackage(protocol);
}

int64_t SchemeReader::ReadCompressedSigned() {
    return VlqEncoding::ReadSigned(_input);
}

uint64_t SchemeReader::ReadCompressedUnsigned() {
    return VlqEncoding::ReadUnsigned(_input);
}

float SchemeReader::ReadLossyFloat(float min, float max, int bits) {
    float value = 0;
    SetLossy(value, min, max, bits);
    return value;
}

Bytes SchemeReader::ReadByteArray(int32_t maxLength) {
    // Both the limit and the bytes left are checked before anything is allocated, so a false count
    // costs no memory.
    const ByteView bytes = Take(ExchangeCount(0, maxLength));
    return {bytes.begin(), bytes.end()};
}

std::unique_ptr<Scheme::ISerializable> SchemeReader::ReadPackage(SchemeProtocol& protocol) {
    const uint64_t code = ReadCompressedUnsigned();
    // Code 0 stands for null, so codes run one ahead of the list: with two types, 2 picks
    // `types[1]` and 3 throws.
    if (code == 0) return nullptr;
    const auto types = protocol.SupportedTypes();
    if (code > types.size()) throw InvalidDataError("[SchemeReader] Corrupted data? Protocol option is unknown!");
    auto message = types[code - 1].create();
    ReadInto(*message);
    return message;
}

// Returns the next `count` bytes and moves past them: with 10 left, `Take(4)` yields the first 4
// and leaves 6. The check has to come first, because `subspan` and `first` are undefined beyond
// the end. The result points into the caller's buffer, so whoever keeps it must copy.
ByteView SchemeReader::Take(size_t count) {
    if (count > _input.size()) throw EndOfDataError();
    return std::exchange(_input, _input.subspan(count)).first(count);
}

}  // namespace SchemeSerialization

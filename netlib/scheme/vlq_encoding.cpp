/*
 * Writes an integer as groups of seven bits and reads it back by recursion. Signed values pass
 * through a zigzag code first, so small negative numbers also stay short.
 */
#include "netlib/scheme/vlq_encoding.h"

namespace SchemeSerialization {

void Scheme::VlqEncoding::Write(Bytes& output, uint64_t value) {
    // 300 goes out as 172 (its low seven bits, 44, plus 128) and then 2.
    for (; value >= Bit8; value >>= 7) output.push_back(static_cast<uint8_t>(value | Bit8));
    output.push_back(static_cast<uint8_t>(value));
}

uint64_t Scheme::VlqEncoding::SafeReadUnsigned(ByteView& input, int depth) {
    constexpr int maxBytes = 10;
    if (depth == maxBytes) throw InvalidDataError("[Scheme] Corrupted data? Compressed integer is too large!");
    if (input.empty()) throw EndOfDataError();
    const uint8_t byte = input.front();
    input = input.subspan(1);
    // The shift binds before the `|`: 172 and 2 give 44 | 2 << 7, which is 300.
    return byte < Bit8 ? byte : (byte - Bit8) | SafeReadUnsigned(input, depth + 1) << 7;
}

uint64_t Scheme::VlqEncoding::ToZigzag(int64_t value) {
    // 0, -1, 1, -2 become 1, 2, 3, 4. Shifting as unsigned keeps negative input well defined.
    const uint64_t doubled = static_cast<uint64_t>(value) << 1;
    return value >= 0 ? doubled + 1 : 0 - doubled;
}

int64_t Scheme::VlqEncoding::FromZigzag(uint64_t code) {
    return code & 1 ? static_cast<int64_t>(code >> 1) : static_cast<int64_t>(0 - code) >> 1;
}

}  // namespace SchemeSerialization

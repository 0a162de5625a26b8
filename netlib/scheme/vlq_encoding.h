#pragma once

#include "netlib/scheme/scheme.h"

namespace SchemeSerialization {

/// Variable-length integers: seven bits to a byte, the lowest first.
class Scheme::VlqEncoding {
public:
    /// Set in every byte but the last.
    static constexpr uint8_t Bit8 = 128;

    static void Write(Bytes& output, uint64_t value);
    static void Write(Bytes& output, int64_t value) { Write(output, ToZigzag(value)); }

    /// Both take what they read off the front of `input`.
    static uint64_t ReadUnsigned(ByteView& input) { return SafeReadUnsigned(input, 0); }
    static int64_t ReadSigned(ByteView& input) { return FromZigzag(ReadUnsigned(input)); }

private:
    static uint64_t SafeReadUnsigned(ByteView& input, int depth);
    /// Not the usual zigzag: here the odd codes are the values from zero up.
    static uint64_t ToZigzag(int64_t value);
    static int64_t FromZigzag(uint64_t code);
};

}  // namespace SchemeSerialization

/*
 * Breaks vectors, rotations, ranged floats, counts and odd-width integers down into the primitives
 * that reader and writer implement: raw bytes, single bits and VLQ numbers. One body serves both
 * directions, which keeps sizes and order alike on both sides. The paths split only where a value
 * has to be converted or checked.
 */
#include "netlib/scheme/scheme.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "netlib/scheme/scheme_reader.h"
#include "netlib/scheme/scheme_writer.h"

namespace SchemeSerialization {

void Scheme::Set(Engine::Vec2& value) {
    SetFixedSize({reinterpret_cast<uint8_t*>(&value), 2 * sizeof(float)});
}

void Scheme::Set(Engine::Vec3& value) {
    SetFixedSize({reinterpret_cast<uint8_t*>(&value), 3 * sizeof(float)});
}

// The writer's rotation stays untouched; the reader starts from zero angles, which `Set`
// overwrites.
void Scheme::Set(Engine::Quat& value) {
    Engine::Vec3 angles = IsWriting() ? Engine::ToEuler(value) : Engine::Vec3();
    Set(angles);
    if (IsReading()) value = Engine::FromEuler(angles);
}

// With 8 bits there are 254 steps, so 0 in the range -1 to 1 becomes code 127 and comes back as
// 127 / 254 = 0.5 of the way, exactly 0. NaN is sent as `min`.
void Scheme::SetLossy(float& value, float min, float max, int bits) {
    if (bits < 1 || bits > MaxLossyBits) {
        throw std::invalid_argument(
            fmt::format("[Scheme] A lossy value takes 1 to {} bits, not {}!", MaxLossyBits, bits));
    }
    // An even number of steps, so that the middle of the range is exact.
    const int32_t steps = bits == 1 ? 1 : (1 << bits) - 2;
    const auto scale = static_cast<float>(steps);
    if (IsWriting()) {
        // From 26 bits on, a float rounds the step count up to a code that no longer fits.
        const double code = std::nearbyint(static_cast<double>(ToRangeRatio(value, min, max) * scale));
        ExchangeBits(static_cast<uint64_t>(std::min<double>(code, steps)), bits);
    } else {
        value = FromRangeRatio(static_cast<float>(ExchangeBits(0, bits)) / scale, min, max);
    }
}

// The casts rely on `SchemeWriter` passing true to the base constructor and `SchemeReader` false.
void Scheme::Set(const std::function<void(SchemeWriter&)>& write, const std::function<void(SchemeReader&)>& read) {
    IsWriting() ? write(static_cast<SchemeWriter&>(*this)) : read(static_cast<SchemeReader&>(*this));
}

void Scheme::SetInto(ISerializable* message) {
    if (!message) {
        throw InvalidDataError(IsWriting() ? "[SchemeWriter] Value cannot be null!"
                                           : "[SchemeReader] Value cannot be null!");
    }
    message->OnSerialize(*this);
}

float Scheme::ToRangeRatio(float value, float min, float max) {
    const float ratio = (value - min) / (max - min);
    return std::isnan(ratio) ? 0 : Engine::Clamp01(ratio);
}

float Scheme::FromRangeRatio(float ratio, float min, float max) {
    return (max - min) * ratio + min;
}

size_t Scheme::ExchangeCount(size_t count, int32_t maxLength) {
    uint64_t wide = count;
    SetVlq(wide);
    // `cmp_greater` compares by value across signedness: a negative `maxLength` rejects every
    // count, where a plain `>` would turn it into a huge limit.
    if (IsReading() && std::cmp_greater(wide, maxLength)) {
        throw InvalidDataError("[SchemeReader] Corrupted data? Collection is larger than maxLength!");
    }
    return wide;
}

// Sends the low `bits` bits, lowest first, as 16-bit pieces, then at most one byte, then single
// flags: 25 bits go as 16 + 8 + 1. The reader passes 0, since `Set` overwrites each piece. More
// than 64 bits would shift past the width of `value`.
uint64_t Scheme::ExchangeBits(uint64_t value, int bits) {
    if (bits > 64) throw std::invalid_argument("[Scheme] A value has at most 64 bits!");
    uint64_t result = 0;
    int offset = 0;
    const auto exchange = [&](auto piece, int width) {
        Set(piece);
        result |= uint64_t{piece} << offset;
        offset += width;
    };
    while (bits >= offset + 16) exchange(static_cast<uint16_t>(value >> offset), 16);
    if (bits >= offset + 8) exchange(static_cast<uint8_t>(value >> offset), 8);
    while (bits > offset) exchange(((value >> offset) & 1) != 0, 1);
    return result;
}

}  // namespace SchemeSerialization

#include "tests/support/colliding_names.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace Testing {
namespace {

// The standard library's string hash on 64 bits takes the text in words of 8 bytes and mixes each word on its own
// before it adds it in: sum = (sum ^ Mix(word)) * Multiplier. A product with an odd number keeps a flipped top bit as
// it is and changes nothing else. So if a word's mix differs from another's in the top bit only, the two words, each
// taken twice in a row, leave the same sum whatever came before them.
constexpr uint64_t Multiplier = 0xc6a4a7935bd1e995;
constexpr uint64_t TopBit = uint64_t{1} << 63;

constexpr uint64_t ShiftMix(uint64_t value) {
    return value ^ (value >> 47);  // its own inverse, since 47 is more than half of 64
}

constexpr uint64_t InverseOf(uint64_t odd) {
    uint64_t inverse = odd;  // right in 3 bits; each step doubles that
    for (int step = 0; step < 5; ++step) inverse *= 2 - odd * inverse;
    return inverse;
}

uint64_t Mix(uint64_t word) {
    return ShiftMix(word * Multiplier) * Multiplier;
}

uint64_t Unmix(uint64_t mixed) {
    constexpr uint64_t Inverse = InverseOf(Multiplier);
    static_assert(Inverse * Multiplier == 1);
    return ShiftMix(mixed * Inverse) * Inverse;
}

/// The word's bytes in the order that the hash loads them.
std::string AsText(uint64_t word) {
    std::string text(sizeof word, '\0');
    std::memcpy(text.data(), &word, sizeof word);
    return text;
}

bool IsSevenBitTextWithoutZero(uint64_t word) {
    return std::ranges::all_of(AsText(word), [](char c) { return c > 0; });
}

/// Two words of 7-bit characters whose mixes differ in the top bit only. A twin is its word plus one of two numbers,
/// and each of them has a byte that takes every letter and digit out of their range, so some of the characters are
/// control characters. About one word in 500 has such a twin.
std::pair<std::string, std::string> TwinWords() {
    std::mt19937_64 random(1);
    for (;;) {
        const uint64_t word = random() & 0x7f7f7f7f7f7f7f7f;
        const uint64_t twin = Unmix(Mix(word) ^ TopBit);
        if (IsSevenBitTextWithoutZero(word) && IsSevenBitTextWithoutZero(twin)) return {AsText(word), AsText(twin)};
    }
}

}  // namespace

std::vector<std::string> NamesInOneStandardBucket(size_t count) {
    std::vector<std::string> names;
    for (uint64_t i = 0; names.size() < count; ++i) {
        std::string name = fmt::format("{:x}", i);
        if ((std::hash<std::string_view>{}(name)&0xfff) == 0) names.push_back(std::move(name));
    }
    return names;
}

std::vector<std::string> NamesOfOneStandardHash(size_t count) {
    static const auto [word, twin] = TwinWords();
    const int pieces = std::bit_width(std::max<size_t>(count, 2) - 1);
    std::vector<std::string> names(count);
    for (size_t i = 0; i < count; ++i) {
        // Each bit of the name's number picks one of two pieces that leave the sum alike.
        for (int piece = 0; piece < pieces; ++piece) names[i] += (i >> piece & 1) ? twin + twin : word + word;
    }
    return names;
}

}  // namespace Testing

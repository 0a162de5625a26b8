#include "engine/core/keyed_hash.h"

#include <bit>
#include <random>

namespace Engine {
namespace {

struct SipState {
    uint64_t v0, v1, v2, v3;

    void Round() {
        v0 += v1;
        v1 = std::rotl(v1, 13) ^ v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16) ^ v2;
        v0 += v3;
        v3 = std::rotl(v3, 21) ^ v0;
        v2 += v1;
        v1 = std::rotl(v1, 17) ^ v2;
        v2 = std::rotl(v2, 32);
    }

    void Take(uint64_t word) {
        v3 ^= word;
        Round();
        v0 ^= word;
    }
};

uint64_t LittleEndianWord(const char* bytes, size_t count) {
    uint64_t word = 0;
    for (size_t i = 0; i < count; ++i) word |= uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return word;
}

struct ProcessKey {
    uint64_t key0, key1;

    ProcessKey() {
        std::random_device device;
        const auto draw = [&] { return uint64_t{device()} << 32 | device(); };
        key0 = draw();
        key1 = draw();
    }
};

}  // namespace

uint64_t KeyedHash(std::string_view text, uint64_t key0, uint64_t key1) noexcept {
    SipState state{key0 ^ 0x736f6d6570736575, key1 ^ 0x646f72616e646f6d, key0 ^ 0x6c7967656e657261,
                   key1 ^ 0x7465646279746573};
    const size_t whole = text.size() / 8 * 8;
    for (size_t at = 0; at < whole; at += 8) state.Take(LittleEndianWord(text.data() + at, 8));
    state.Take(uint64_t{text.size()} << 56 | LittleEndianWord(text.data() + whole, text.size() - whole));
    state.v2 ^= 0xff;
    for (int round = 0; round < 3; ++round) state.Round();
    return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}

uint64_t KeyedHash(std::string_view text) noexcept {
    static const ProcessKey key;
    return KeyedHash(text, key.key0, key.key1);
}

}  // namespace Engine

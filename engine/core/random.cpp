/*
 * Draws gameplay numbers from one generator per world, so the same seed and the same order of
 * calls repeat them. Guid and SharedGenerator leave that sequence untouched.
 */
#include "engine/core/random.h"

#include <random>

#include <fmt/format.h>

#include "engine/core/world.h"

namespace Engine::Random {
namespace {

struct Generator {
    std::mt19937_64 bits{World::Current().Options().randomSeed};
};

}  // namespace

float Value() {
    // The shift leaves 24 bits, which a float holds exactly; the largest, 0xFFFFFF, gives exactly
    // 1.
    return static_cast<float>(WorldState<Generator>().bits() >> 40) / 0xFFFFFF;
}

float Range(float min, float max) {
    return Lerp(min, max, Value());
}

int Range(int first, int end) {
    return end <= first ? first : std::uniform_int_distribution(first, end - 1)(WorldState<Generator>().bits);
}

std::string Guid() {
    std::random_device device;
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", device(), device() & 0xFFFF, device() & 0xFFF,
                       0x8000 | (device() & 0x3FFF), device() & 0xFFFF, device());
}

SharedGenerator::SharedGenerator(std::string_view seed) {
    std::vector<uint32_t> values;
    for (const char c : seed) values.push_back(static_cast<unsigned char>(c));  // char's sign differs by machine
    std::seed_seq sequence(values.begin(), values.end());
    _bits.seed(sequence);
}

int SharedGenerator::Range(int first, int end) {
    if (end <= first) return first;
    // Widened before subtracting, because the span between two ints can exceed an int.
    const uint64_t count = static_cast<uint64_t>(static_cast<int64_t>(end) - first);
    // Scales a 32-bit draw to the range without a library distribution: for Range(0, 10) a draw of
    // 0x80000000 gives 5.
    return static_cast<int>(first + static_cast<int64_t>((static_cast<uint64_t>(_bits()) * count) >> 32));
}

}  // namespace Engine::Random

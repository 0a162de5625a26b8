/*
 * Applies one to three random edits, drawn from the caller's generator, so that an equal generator
 * state repeats the damage.
 */
#include "tests/support/mutation.h"

namespace Testing {

std::vector<uint8_t> Mutate(std::vector<uint8_t> bytes, std::mt19937& random) {
    for (size_t edits = 1 + random() % 3; edits > 0 && !bytes.empty(); --edits) {
        const auto place = bytes.begin() + random() % bytes.size();
        switch (random() % 5) {
            // A cut at the first byte leaves nothing; the loop then ends, as there is no size left
            // to divide by.
            case 0: bytes.erase(place, bytes.end()); break;
            case 1: bytes.insert(place, 1 + random() % 10, 0xFF); break;  // a huge length, or a NaN
            case 2: *place ^= 1 << random() % 8; break;
            case 3: *place = 0xFF; break;
            default: *place = static_cast<uint8_t>(random());
        }
    }
    return bytes;
}

}  // namespace Testing

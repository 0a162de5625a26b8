/*
 * Converts between bytes and spaced hex text.
 */
#include "tests/support/hex.h"

#include <sstream>

#include <fmt/format.h>

namespace Testing {

std::string ToHex(std::span<const uint8_t> bytes) {
    return fmt::format("{:02X}", fmt::join(bytes, " "));
}

std::vector<uint8_t> FromHex(const std::string& text) {
    std::vector<uint8_t> bytes;
    std::istringstream stream(text);
    // Reading stops at the end or at the first token that is not hex; "1AC" would be cut to AC.
    for (unsigned byte = 0; stream >> std::hex >> byte;) bytes.push_back(static_cast<uint8_t>(byte));
    return bytes;
}

}  // namespace Testing

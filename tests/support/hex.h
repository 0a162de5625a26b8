#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Bytes as tests write them: "05 AC 02".
namespace Testing {

std::string ToHex(std::span<const uint8_t> bytes);
std::vector<uint8_t> FromHex(const std::string& text);

}  // namespace Testing

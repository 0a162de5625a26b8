#include "platform/utf16.h"

namespace Platform::Utf16 {
namespace {

/// A character counts at its first byte: twice when it needs four bytes.
size_t UnitsOf(unsigned char byte) {
    return (byte & 0xC0) == 0x80 ? 0 : byte >= 0xF0 ? 2 : 1;
}

}  // namespace

size_t Length(std::string_view utf8) {
    size_t units = 0;
    for (const char byte : utf8) units += UnitsOf(byte);
    return units;
}

std::string_view Prefix(std::string_view utf8, size_t units) {
    size_t end = 0;
    while (end < utf8.size() && UnitsOf(utf8[end]) <= units) units -= UnitsOf(utf8[end++]);
    return utf8.substr(0, end);
}

}  // namespace Platform::Utf16

/*
 * Decides whether a player name or a country code is acceptable, reading the name as UTF-8 one
 * code point at a time.
 */
#include "backend/rules/names.h"

#include <algorithm>

#include <utf8proc.h>

namespace Backend {
namespace {

bool IsNameCharacter(utf8proc_int32_t character) {
    if (std::u32string_view(U"_#.-\t\n\v\f\r\u0085").find(character) != std::u32string_view::npos) return true;
    const std::string_view category = utf8proc_category_string(character);
    return category[0] == 'L' || category[0] == 'N' || category[0] == 'Z' || category == "Mn" || category == "Mc";
}

}  // namespace

bool IsValidName(std::string_view name) {
    int units = 0;
    while (!name.empty()) {
        utf8proc_int32_t character = 0;
        const auto size = utf8proc_iterate(reinterpret_cast<const uint8_t*>(name.data()), name.size(), &character);
        // A size below 1 means malformed UTF-8, and one such byte refuses the whole name.
        if (size < 1 || !IsNameCharacter(character)) return false;
        // Two letters beyond U+FFFF count 4 units and pass, while one alone counts 2 and is too
        // short.
        units += character > 0xFFFF ? 2 : 1;
        name.remove_prefix(size);
    }
    return units >= 3 && units <= 12;
}

bool IsValidCountryCode(std::string_view code) {
    const auto isCapital = [](char letter) { return letter >= 'A' && letter <= 'Z'; };
    return code == "default" || (code.size() == 2 && std::ranges::all_of(code, isCapital));
}

}  // namespace Backend

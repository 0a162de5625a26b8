/*
 * Builds the sprite tags that put an icon inside a text. The constants are the sprite names,
 * `GetIconMesh` wraps a name in a tag, and `GetCurrencyIcon` chooses between two of the names
 * before doing the same.
 */
#pragma once

#include <string>
#include <string_view>

/// The icons that can stand inside a text.
namespace Aerovant::Utils::TextUtils {

inline constexpr std::string_view IconAim = "icon-aim";
inline constexpr std::string_view IconDeath = "icon-death";
inline constexpr std::string_view IconGas = "icon-gas";
inline constexpr std::string_view IconSoft = "icon-soft";
inline constexpr std::string_view IconHard = "icon-hard";
inline constexpr std::string_view IconMissile = "icon-missile";
inline constexpr std::string_view IconScore = "icon-score";
inline constexpr std::string_view IconLock = "icon-lock";
inline constexpr std::string_view IconObjective = "icon-objective";
inline constexpr std::string_view IconHeart = "icon-heart";
inline constexpr std::string_view IconRanking = "icon-ranking";
inline constexpr std::string_view IconAircraft = "icon-aircraft";
inline constexpr std::string_view IconUpgrade = "icon-upgrade";
inline constexpr std::string_view IconStore = "icon-store";
inline constexpr std::string_view IconMachineGun = "icon-machinegun";

inline std::string GetIconMesh(std::string_view name) {
    // The name goes in as it is, without quotes or a check against the constants above.
    return std::string("<sprite name=").append(name).append(">");
}

inline std::string GetCurrencyIcon(std::string_view type) {
    // Only the exact text "hard" gives the hard icon; an empty type, or "Hard", gives the soft
    // one.
    return GetIconMesh(type == "hard" ? IconHard : IconSoft);
}

}  // namespace Aerovant::Utils::TextUtils

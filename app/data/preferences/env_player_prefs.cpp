/*
 * Reads and writes preferences under keys that carry the current environment's name, so that each
 * environment sees its own values. Most named settings go through the generic getters and setters,
 * which build the full key with Scoped and save after a write. The security token uses
 * ProtectedStorage instead, and the last battle and rating view values use bare keys. The
 * environment's name is itself a preference, looked up whenever a key is scoped, so a switch takes
 * effect with the next call.
 */
#include "app/data/preferences/env_player_prefs.h"

#include "engine/core/log.h"
#include "platform/preferences.h"

namespace Aerovant::Core::EnvPlayerPrefs {
namespace {

using Platform::Preferences;
using Platform::ProtectedStorage;

constexpr const char* Prefix = "AV";
constexpr const char* EnvKey = "AV.AppEnv";
// The order has to match EnvironmentType, whose values index this array; the first name is also
// the default.
constexpr std::array EnvironmentNames{"Production", "Staging", "Local"};

constexpr const char* AutoCalibrateGyroKey = "settings.autoCalibrateGyro";
constexpr const char* InvertYAxisKey = "settings.invertYAxis";
constexpr const char* ThrustLevelKey = "settings.springThrustLever";
constexpr const char* ControlSchemeKey = "settings.controlScheme";
constexpr const char* HasShownChangeNameKey = "hasShownChangeName";
constexpr const char* PlayerPrivateIdKey = "playerId";
constexpr const char* SecurityTokenIdKey = "securityToken";
constexpr const char* WonLastBattleKey = "wonLastBattle";
constexpr const char* TimesDisplayedRatingViewKey = "ratingViewDisplayedTimes";

std::string Scoped(std::string_view key) {
    // In Staging, "playerId" becomes "AV.Staging.playerId".
    return fmt::format("{}.{}.{}", Prefix, GetEnvironment(), key);
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Preferences().GetInt(Scoped(key), fallback);
}
float GetFloat(std::string_view key, float fallback) {
    return Preferences().GetFloat(Scoped(key), fallback);
}
std::string GetString(std::string_view key, const std::string& fallback) {
    return Preferences().GetString(Scoped(key), fallback);
}

void SetInt(std::string_view key, int value) {
    Preferences().SetInt(Scoped(key), value);
    Save();
}
void SetFloat(std::string_view key, float value) {
    Preferences().SetFloat(Scoped(key), value);
    Save();
}
void SetString(std::string_view key, const std::string& value) {
    Preferences().SetString(Scoped(key), value);
    Save();
}

bool HasKey(std::string_view key) {
    // This looks in Preferences, not in ProtectedStorage, where the security token is kept.
    return Preferences().HasKey(Scoped(key));
}

void DeleteKey(std::string_view key) {
    Preferences().DeleteKey(Scoped(key));
    Save();
}

void Save() {
    Preferences().Save();
}

std::string GetEnvironment() {
    // EnvKey is read without Scoped, which itself calls this method and would recurse forever.
    return Preferences().GetString(EnvKey, EnvironmentNames.front());
}

void SwitchEnvironment(EnvironmentType environment) {
    SwitchEnvironment(EnvironmentNames.at(static_cast<size_t>(environment)));
}

void SwitchEnvironment(const std::string& name) {
    // Any name is accepted as it stands; values stay behind under the old environment's keys.
    Preferences().SetString(EnvKey, name);
    Save();
    Engine::Log::Info("Environment switched to: {}", name);
}

void ResetEnvironment() {
    for (Platform::KeyValueStore* store : {&Preferences(), &ProtectedStorage()}) {
        // EnvKey goes too, so the environment falls back to Production.
        store->DeleteAll();
        store->Save();
    }
}

bool AutoCalibrateGyro() {
    // An absent key reads as 0 and so as false.
    return GetInt(AutoCalibrateGyroKey) == 1;
}
void SetAutoCalibrateGyro(bool value) {
    SetInt(AutoCalibrateGyroKey, value);
}

bool InvertYAxis() {
    return GetInt(InvertYAxisKey) == 1;
}
void SetInvertYAxis(bool value) {
    SetInt(InvertYAxisKey, value);
}

bool ThurstLevel() {
    return GetInt(ThrustLevelKey) == 1;
}
void SetThurstLevel(bool value) {
    SetInt(ThrustLevelKey, value);
}

Core::ControlScheme ControlScheme() {
    // The enum's number is what is stored, so renumbering ControlScheme would change the meaning
    // of saved settings.
    return static_cast<Core::ControlScheme>(GetInt(ControlSchemeKey));
}
void SetControlScheme(Core::ControlScheme value) {
    SetInt(ControlSchemeKey, static_cast<int>(value));
}

bool HasShownChangeName() {
    return GetInt(HasShownChangeNameKey) == 1;
}
void SetHasShownChangeName(bool value) {
    SetInt(HasShownChangeNameKey, value);
}

std::string PlayerId() {
    return GetString(PlayerPrivateIdKey);
}
void SetPlayerId(const std::string& value) {
    SetString(PlayerPrivateIdKey, value);
}

std::string SecurityToken() {
    return ProtectedStorage().GetString(Scoped(SecurityTokenIdKey));
}
void SetSecurityToken(const std::string& value) {
    ProtectedStorage().SetString(Scoped(SecurityTokenIdKey), value);
    // Save covers only Preferences, so this store needs a save of its own.
    ProtectedStorage().Save();
}

bool WonLastBattle() {
    // The bare key keeps this value the same across SwitchEnvironment.
    return Preferences().GetInt(WonLastBattleKey) == 1;
}
void SetWonLastBattle(bool value) {
    Preferences().SetInt(WonLastBattleKey, value);
}

int TimesDisplayedRatingView() {
    return Preferences().GetInt(TimesDisplayedRatingViewKey);
}
void SetTimesDisplayedRatingView(int value) {
    Preferences().SetInt(TimesDisplayedRatingViewKey, value);
}

}  // namespace Aerovant::Core::EnvPlayerPrefs

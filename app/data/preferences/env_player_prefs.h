#pragma once

#include <string>
#include <string_view>

#include "app/data/preferences/settings.h"

/// The game's preferences. Each server environment has its own set, and a write is saved at once.
namespace Aerovant::Core::EnvPlayerPrefs {

enum class EnvironmentType { Production, Staging, Local };

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, const std::string& fallback = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, const std::string& value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void Save();

std::string GetEnvironment();
void SwitchEnvironment(EnvironmentType environment);
void SwitchEnvironment(const std::string& name);
/// Empties the whole store: every environment, and the keys of the service modules as well.
void ResetEnvironment();

bool AutoCalibrateGyro();
void SetAutoCalibrateGyro(bool value);
bool InvertYAxis();
void SetInvertYAxis(bool value);
bool ThurstLevel();
void SetThurstLevel(bool value);
Core::ControlScheme ControlScheme();
void SetControlScheme(Core::ControlScheme value);
bool HasShownChangeName();
void SetHasShownChangeName(bool value);
std::string PlayerId();
void SetPlayerId(const std::string& value);
/// Kept in protected storage.
std::string SecurityToken();
void SetSecurityToken(const std::string& value);

// These two are shared by all environments, and reach the disk with the next save.
bool WonLastBattle();
void SetWonLastBattle(bool value);
int TimesDisplayedRatingView();
void SetTimesDisplayedRatingView(int value);

}  // namespace Aerovant::Core::EnvPlayerPrefs

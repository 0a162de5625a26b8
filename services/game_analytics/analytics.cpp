/*
 * Turns game happenings into named events with text parameters and hands them to the analytics
 * module. Initialize gives the one shared instance its player caches and configs; the senders then
 * build their parameters, and all of them go through LogEvent, which adds the player's id. The two
 * status reports read the caches directly and so need Initialize first, whereas the match and
 * onboarding events can also be sent without it. Values that are not text yet pass through
 * ToTextMap.
 */
#include "services/game_analytics/analytics.h"

#include <fmt/format.h>

#include "app/data/definitions/aircraft_data.h"
#include "app/data/remote_config/remote_config_collection.h"
#include "engine/core/system_info.h"
#include "metagame/caches/metagame_cache_collection.h"
#include "metagame/match/match_data.h"
#include "services/analytics/analytics.h"

namespace Aerovant::DataRetrieval {
namespace {

using Orlo::ToTextMap;

// Shared by the two status reports and LogEvent, so that the id has the same key in each event.
constexpr const char* PlayerIdKey = "PlayerId";

std::string MatchType(bool isOnline) {
    return isOnline ? "online" : "offline";
}

// Lists the names of the supported formats, separated by commas. The enum value serves as the
// index into the names, so the result follows the order of the enum and not that of the input, and
// a duplicate in the input appears once. With the names A, B, C and the supported values 2, 0, 2
// the text is "A,C"; with no supported value it is empty.
template <class Format>
std::string SupportedTextureFormat(const std::vector<Format>& supported) {
    // The default value only selects the enum whose names are wanted, which lets one template
    // serve both texture and render texture formats.
    const std::vector<std::string_view> names = SystemInfo::NamesOf(Format());
    std::vector<std::string_view> kept;
    for (size_t value = 0; value < names.size(); ++value) {
        if (std::ranges::count(supported, static_cast<Format>(value)) > 0) kept.push_back(names[value]);
    }
    return fmt::to_string(fmt::join(kept, ","));
}

}  // namespace

// A repeated call replaces both sources. The configs are kept as a plain pointer, so they must
// live as long as SendPlayerStatus may be called or until the next Initialize.
void Analytics::Initialize(Metagame::MetagameCacheCollection& caches, const Metagame::RemoteConfigCollection& configs) {
    Instance()._cacheCollection = caches;
    Instance()._configCollection = &configs;
}

// The instance is kept in the world's state, so Initialize and the senders reach the same object
// without anyone passing it around.
Analytics& Analytics::Instance() {
    return WorldState<Analytics>();
}

// Reads the player's id from the cache without a check, unlike LogEvent, so Initialize must have
// run and its caches must still exist.
void Analytics::SendDeviceSettings() {
    const SystemInfo::Graphics& graphics = SystemInfo::Graphics::Get();
    LogEvent("DeviceSettings",
             ToTextMap({{PlayerIdKey, _cacheCollection->Player().PlayerId()},
                        {"deviceModel", SystemInfo::DeviceModel()},
                        {"operatingSystem", SystemInfo::OperatingSystem()},
                        {"systemMemorySize", SystemInfo::MemoryMegabytes()},
                        {"processorCount", SystemInfo::ProcessorCount()},
                        {"processorFrequency", SystemInfo::ProcessorMegahertz()},
                        {"processorType", SystemInfo::ProcessorType()},
                        {"supportsInstancing", graphics.supportsInstancing},
                        {"supportsShadows", graphics.supportsShadows},
                        {"graphicsDeviceName", graphics.deviceName},
                        {"graphicsDeviceType", graphics.deviceType},
                        {"graphicsDeviceVendor", graphics.deviceVendor},
                        {"graphicsDeviceVersion", graphics.deviceVersion},
                        {"graphicsMemorySize", graphics.memoryMegabytes},
                        {"graphicsMultiThreaded", graphics.isMultiThreaded},
                        {"graphicsShaderLevel", graphics.shaderLevel},
                        {"maxTextureSize", graphics.maxTextureSize},
                        {"maxCubemapSize", graphics.maxCubemapSize},
                        {"supports2DArrayTextures", graphics.supports2DArrayTextures},
                        {"supports3DRenderTextures", graphics.supports3DRenderTextures},
                        {"supports3DTextures", graphics.supports3DTextures},
                        {"supportedRenderTargetCount", graphics.renderTargetCount},
                        {"supportsComputeShaders", graphics.supportsComputeShaders},
                        {"supportsCubemapArrayTextures", graphics.supportsCubemapArrayTextures},
                        {"supportedTextureFormat", SupportedTextureFormat(graphics.textureFormats)},
                        {"supportedRenderTextureFormat", SupportedTextureFormat(graphics.renderTextureFormats)},
                        {"supportsSeparatedRenderTargetsBlend", graphics.supportsSeparatedRenderTargetsBlend}}));
}

// Takes a snapshot of the player's progress from the caches and looks up aircraft tiers in the
// configs. Both sources from Initialize are dereferenced unchecked.
void Analytics::SendPlayerStatus() {
    const Metagame::MetagamePlayerCache& player = _cacheCollection->Player();
    const Metagame::MetagameAircraftsCache& aircrafts = _cacheCollection->Aircrafts();
    // An aircraft that the configs do not know counts as tier 0, so an outdated id in the cache
    // cannot stop the report.
    const auto tierOf = [this](const Metagame::MetagameAircraft& aircraft) -> int {
        const auto* const definition = _configCollection->Aircrafts().GetAircraftById(aircraft.AircraftId);
        return definition ? definition->Tier : 0;
    };
    // Starts at the tier of an unknown aircraft: owned tiers 2, 5 and one unknown give 5, and an
    // empty hangar gives 0.
    int maxTier = 0;
    for (const Metagame::MetagameAircraft& owned : aircrafts.OwnedAircrafts())
        maxTier = std::max(maxTier, tierOf(owned));
    // Without a selection a default aircraft stands in, so the report below can read the id,
    // upgrades and tier in either case. The value is a copy because that default is a temporary.
    const auto selected = aircrafts.SelectedAircraft() ? *aircrafts.SelectedAircraft() : Metagame::MetagameAircraft();

    // A player without a rank sends an empty RankId, which keeps the set of keys the same for all
    // players.
    LogEvent("PlayerStatus", ToTextMap({{PlayerIdKey, player.PlayerId()},
                                        {"HardBalance", player.HardCurrency()},
                                        {"SoftBalance", player.SoftCurrency()},
                                        {"XpPoints", player.XP()},
                                        {"RankId", player.Rank() ? player.Rank()->Id : ""},
                                        {"NumberOfMatches", player.TotalBattles()},
                                        {"Fuel", _cacheCollection->Energy().Charges()},
                                        {"AmountOfAircrafts", std::ssize(aircrafts.OwnedAircrafts())},
                                        {"CurrentAircraft", selected.AircraftId},
                                        {"CurrentAircraftUpgrades", selected.UpgradesToString()},
                                        {"MaxAircraftTier", maxTier},
                                        {"CurrentAircraftTier", tierOf(selected)}}));
}

void Analytics::RequestedOnlineMatch() {
    LogEvent("RequestedMatch", {{"Type", MatchType(true)}, {"GameMode", "3v3"}});
}

// The mode becomes part of the game mode: "attack" is sent as "Practice-attack".
void Analytics::RequestedPracticeMatch(const std::string& mode) {
    LogEvent("RequestedMatch", {{"Type", MatchType(false)}, {"GameMode", "Practice-" + mode}});
}

// Packs all players into one parameter, because an event holds flat text values. Each becomes
// name, country code and experience with colons between them, and bars part the players, as in
// "Ann:DE:120|Bo:FR:80". Without players the text is empty.
void Analytics::MatchFound(const std::string& interactionId, const Metagame::MatchFoundResponse& response) {
    std::vector<std::string> players;
    for (const Metagame::PlayerInfo& player : response.Players) {
        players.push_back(fmt::format("{}:{}:{}", player.Name, player.CountryCode, player.Xp));
    }
    LogEvent("MatchFound", {{"InteractionId", interactionId},
                            {"Players", fmt::to_string(fmt::join(players, "|"))},
                            {"PlayerIndex", std::to_string(response.PlayerIndex)},
                            {"RoomAddress", fmt::format("{}:{}", response.Host, response.Port)}});
}

void Analytics::MatchmakingError(const std::string& interactionId, const std::string& code) {
    LogEvent("MatchmakingError", {{"InteractionId", interactionId}, {"ErrorCode", code}});
}

void Analytics::MatchmakingCancelled(const std::string& interactionId) {
    LogEvent("MatchmakingCancelled", {{"InteractionId", interactionId}});
}

// The type is the same "online" or "offline" that the RequestedMatch events carry, so the stages
// of a match can be compared by it.
void Analytics::MatchStarted(const std::string& interactionId, bool isOnline, const std::string& team) {
    LogEvent("MatchStarted", {{"InteractionId", interactionId}, {"Type", MatchType(isOnline)}, {"PlayerTeam", team}});
}

void Analytics::PlayerDisconnectedDuringMatch(const std::string& interactionId) {
    LogEvent("PlayerDisconnectedDuringMatch", {{"InteractionId", interactionId}});
}

// Some keys differ from the argument names: jetsDestroyed is sent as Kills, didFirstKill as
// ScoredFirstKill and assists as KillAssists. Renaming an argument is harmless, but a changed key
// changes the event.
void Analytics::MatchResults(const std::string& interactionId, bool isOnline, const std::string& team, bool hasWon,
                             int playerScore, bool didFirstKill, int jetsDestroyed, int deaths, int targetsDestroyed,
                             int maxStreak, int assists) {
    LogEvent("MatchResults", ToTextMap({{"InteractionId", interactionId},
                                        {"Type", MatchType(isOnline)},
                                        {"PlayerTeam", team},
                                        {"PlayerWon", hasWon},
                                        {"PlayerScore", playerScore},
                                        {"ScoredFirstKill", didFirstKill},
                                        {"Kills", jetsDestroyed},
                                        {"Deaths", deaths},
                                        {"TargetsDestroyed", targetsDestroyed},
                                        {"MaxStreak", maxStreak},
                                        {"KillAssists", assists}}));
}

// The one sender here that sets the one-time flag, which LogEvent hands on to the module
// unchanged.
void Analytics::OnboardingStepCompleted(const std::string& stepName) {
    LogEvent("OnboardingStepCompleted", {{"OnboardingStep", stepName}}, true);
}

// The parameters are taken by value, so adding the id does not touch the caller's map.
void Analytics::LogEvent(const std::string& eventId, Orlo::TextMap parameters, bool oneTime) {
    // Before Initialize, or after the session's caches have ended, the event goes out without an
    // id. The status reports put the id in themselves, from the same cache, so both sources agree.
    if (_cacheCollection) parameters.emplace(PlayerIdKey, _cacheCollection->Player().PlayerId());
    Orlo::Modules::Analytics::SendEvent(eventId, parameters, oneTime);
}

}  // namespace Aerovant::DataRetrieval

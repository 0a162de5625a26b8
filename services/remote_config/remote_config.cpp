#include "services/remote_config/remote_config.h"

#include "engine/core/log.h"
#include "platform/plugins/plugin.h"
#include "platform/preferences.h"
#include "platform/product.h"
#include "platform/text.h"
#include "services/analytics/analytics.h"
#include "services/core/build_info.h"
#include "services/core/device_info.h"
#include "services/core/region.h"
#include "services/monitoring/stopwatch.h"
#include "services/remote_config/remote_config_data.h"
#include "services/secure_networking/secure_networking.h"

namespace Orlo::Modules {
namespace {

namespace Json = Engine::Json;
using Platform::PluginClass;
using Platform::Plugins;

constexpr const char* DocumentKey = "RemoteConfig.CacheData";
constexpr double ExpireSeconds = 660;

struct ModuleState {
    bool isInitialized = false;
    Engine::Event<> downloadStarted, downloadFinished, downloadFailed, changed, unchanged;
};

ModuleState& State() {
    return Engine::WorldState<ModuleState>();
}

void DownloadSecurely(const std::string& url, const std::string& path, const std::string& login,
                      const std::string& password, const RemoteConfig::Completion& callback,
                      const NameValueCollection& query) {
    if (url.empty()) return callback(false, "");
    const auto onResponse = [callback](const std::optional<SecureNetworking::Response>& response) {
        callback(response && response->IsSuccess(), response ? response->DataAsText() : "");
    };
    SecureNetworking::Get(url, path, login, password, onResponse, query);
}

}  // namespace

RemoteConfig::RemoteConfig() : _httpClientGet(DownloadSecurely) {}

void RemoteConfig::Initialize(HTTPClientGet clientGet) {
    if (Initialized()) return Engine::Log::Info("RemoteConfig lib is already initialized");
    if (clientGet) Reset();
    RemoteConfig* const config = Instance();
    if (config && clientGet) config->_httpClientGet = std::move(clientGet);
    State().isInitialized = true;
}

bool RemoteConfig::Initialized() {
    return State().isInitialized;
}

void RemoteConfig::AddCustomParameters(std::shared_ptr<const NameValueCollection> customParameters) {
    RemoteConfig* const config = Instance();
    if (!config || !customParameters || customParameters->Pairs().empty()) return;
    auto& list = config->_customParametersList;
    if (std::ranges::count(list, customParameters) == 0) list.push_back(std::move(customParameters));
}

void RemoteConfig::ForceUpdate() {
    RemoteConfig* const config = Instance();
    if (!config) return;
    config->_downloadAgain = config->_downloading;
    config->SetDocument("");
    config->Download();
}

Engine::Event<>& RemoteConfig::DownloadStarted() {
    return State().downloadStarted;
}

Engine::Event<>& RemoteConfig::DownloadFinished() {
    return State().downloadFinished;
}

Engine::Event<>& RemoteConfig::DownloadFailed() {
    return State().downloadFailed;
}

Engine::Event<>& RemoteConfig::Changed() {
    return State().changed;
}

Engine::Event<>& RemoteConfig::ConfigUnchanged() {
    return State().unchanged;
}

void RemoteConfig::Created() {
    Managed::Created();
    Platform::Plugin* const plugin = Plugins::Find(PluginClass::RemoteConfig);
    if (!plugin) return;
    Analytics::Initialize();
    plugin->Call("Init", Platform::Activity());
}

void RemoteConfig::Start() {
    Download();
    if (!Document().empty()) Plugins::Call(PluginClass::RemoteConfig, "SetData", Document());
}

void RemoteConfig::OnApplicationPause(bool paused) {
    if (!paused && Engine::Time::Unscaled() - _downloadTime > ExpireSeconds) Download();
}

const std::string& RemoteConfig::Document() {
    if (_dataCached.empty()) _dataCached = Platform::Preferences().GetString(DocumentKey);
    return _dataCached;
}

void RemoteConfig::SetDocument(std::string text) {
    Platform::Preferences().SetString(DocumentKey, text);
    Platform::Preferences().Save();
    _dataCached = std::move(text);
    _objectCache.clear();
}

void RemoteConfig::ReadSection(const std::string& name, const std::function<void(const Json::Value&)>& read) {
    try {
        Json::WithParsed(Document(), [&](const Json::Value& document) {
            if (!Platform::Text::Trim(Document()).starts_with('{')) return;
            if (const Json::Value* const section = Json::FindMember(document, name)) read(*section);
        });
    } catch (const Json::Error&) {
        _monitor.LogEvent("failToDeserializeResponse", {{"response", Document()}});
    }
}

NameValueCollection RemoteConfig::QueryParameters() const {
    NameValueCollection query{{"region", Region::Id()},
                              {"language", Region::Locale()},
                              {"os_v", DeviceInfo::SystemVersion()},
                              {"device_type", DeviceInfo::Model()},
                              {"adid", Analytics::AdId()},
                              {"activation_date", Analytics::ActivationDate()},
                              {"fiu", Analytics::FirstInstallId()},
                              {"fresh_install", ToText(Analytics::IsFirstSession())},
                              {"platform", "android"},
                              {"build_n", BuildInfo::BuildNumber()},
                              {"lib_v", ApiVersion},
                              {"game_v", BuildInfo::AppVersion()},
                              {"bundle_id", Platform::Product::Identifier()}};
    for (const auto& custom : _customParametersList) {
        for (const auto& [name, value] : custom->Pairs()) query.Add(name, value);
    }
    return query;
}

void RemoteConfig::Download() {
    if (std::exchange(_downloading, true)) return;
    _downloadTime = Engine::Time::Unscaled();
    const RemoteConfigData::ConfigAccess& access = RemoteConfigData::Data().Access;
    const NameValueCollection query = QueryParameters();
    const auto completion = Engine::Bind(this, std::bind_front(&RemoteConfig::OnDownloaded, this, Stopwatch()));
    DownloadStarted()();
    _httpClientGet(access.productionUrl, "/config", access.productionUserName, access.productionPassword, completion,
                   query);
}

void RemoteConfig::OnDownloaded(const Stopwatch& stopwatch, bool success, const std::string& response) {
    _downloading = false;
    if (std::exchange(_downloadAgain, false)) {
        Download();
    } else if (success) {
        UpdateLocalConfig(response);
        DownloadFinished()();
    } else {
        DownloadFailed()();
    }

    TextMap report{{"success", ToText(success)}};
    if (!success) report["response"] = response;
    report["duration"] = stopwatch.MillisecondsText();
    _monitor.LogEvent("download", report);
}

void RemoteConfig::UpdateLocalConfig(const std::string& newConfig) {
    if (newConfig == Document()) return ConfigUnchanged()();
    SetDocument(newConfig);
    Plugins::Call(PluginClass::RemoteConfig, "SetData", newConfig);
    Changed()();
}

}  // namespace Orlo::Modules

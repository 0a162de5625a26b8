#pragma once

#include <any>

#include "engine/core/json.h"
#include "services/core/name_value_collection.h"
#include "services/core/singleton.h"
#include "services/monitoring/monitor.h"

namespace Orlo::Modules {

class Stopwatch;

/// Downloads the modules' settings as one JSON document, keeps it from run to run, and serves its sections as records.
class RemoteConfig : public AutoCreateManager<RemoteConfig> {
public:
    static constexpr const char* ApiVersion = "2.1.0";

    using Completion = std::function<void(bool success, const std::string& response)>;
    using HTTPClientGet =
        std::function<void(const std::string& url, const std::string& path, const std::string& login,
                           const std::string& password, Completion callback, const NameValueCollection& query)>;

    RemoteConfig();

    /// The load-time hook; works once. A downloader of one's own starts the component afresh.
    static void Initialize(HTTPClientGet clientGet = nullptr);
    static bool Initialized();

    /// Writes the members that the section names into `defaultValue`, or into a new `T`, and returns that. Until the
    /// document changes, later calls return the same object.
    template <class T>
    static std::shared_ptr<T> Get(const std::string& rootElement, std::shared_ptr<T> defaultValue = nullptr) {
        if (!defaultValue) defaultValue = std::make_shared<T>();
        RemoteConfig* const config = Instance();
        if (!config || config->Document().empty()) return defaultValue;

        std::any& cached = config->_objectCache[rootElement];
        if (const auto* const known = std::any_cast<std::shared_ptr<T>>(&cached)) return *known;
        cached = defaultValue;
        config->ReadSection(rootElement, [&](const Engine::Json::Value& section) { Fill(section, *defaultValue); });
        return defaultValue;
    }

    /// The collection is read anew for the query of every later download.
    static void AddCustomParameters(std::shared_ptr<const NameValueCollection> customParameters);
    /// Forgets the document and downloads it again.
    static void ForceUpdate();

    static Engine::Event<>& DownloadStarted();
    static Engine::Event<>& DownloadFinished();
    static Engine::Event<>& DownloadFailed();
    static Engine::Event<>& Changed();
    static Engine::Event<>& ConfigUnchanged();

    void Created() override;
    void Start() override;

private:
    /// A member replaces its field whole: a nested record keeps nothing of the default's. A member that is null
    /// cannot be read, and ends the reading there.
    template <class T>
    static void Fill(const Engine::Json::Value& section, T& record) {
        record.VisitFields([&]<class Field>(std::string_view name, Field& field) {
            const Engine::Json::Value* const member = Engine::Json::FindMember(section, name);
            if (!member) return;
            if (Engine::Json::IsNull(*member)) throw Engine::Json::Error(std::string(name) + " is null");
            Field value{};
            Engine::Json::Read(*member, value);
            field = std::move(value);
        });
    }

    void OnApplicationPause(bool paused) override;
    const std::string& Document();
    void SetDocument(std::string text);
    void ReadSection(const std::string& name, const std::function<void(const Engine::Json::Value&)>& read);
    NameValueCollection QueryParameters() const;
    void Download();
    void OnDownloaded(const Stopwatch& stopwatch, bool success, const std::string& response);
    void UpdateLocalConfig(const std::string& newConfig);

    HTTPClientGet _httpClientGet;
    bool _downloading = false;
    bool _downloadAgain = false;
    double _downloadTime = 0;  // unscaled
    std::vector<std::shared_ptr<const NameValueCollection>> _customParametersList;
    std::string _dataCached;
    std::map<std::string, std::any> _objectCache;
    Monitor _monitor{"RemoteConfig"};
};

}  // namespace Orlo::Modules

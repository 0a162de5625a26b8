/*
 * Answers the analytics and advertising calls from local data. `Init` counts a session and, on the
 * first one, records the install; the getters read those values back from `Storage()`, so before
 * the first `Init` they answer 0, false or an empty text. Events go to the journal with the
 * headers set so far.
 */
#include <fmt/chrono.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "platform/product.h"
#include "platform/stand_ins/journal.h"
#include "platform/stand_ins/stand_ins.h"

namespace Platform::StandIns {
namespace {

constexpr const char* SessionCountKey = "analytics.sessionCount";
constexpr const char* InstallIdKey = "analytics.installId";
constexpr const char* InstallVersionKey = "analytics.installVersion";
constexpr const char* ActivationDateKey = "analytics.activationDate";
constexpr const char* AdvertisingIdKey = "analytics.advertisingId";

/// Counts sessions, and writes events with their headers to the journal "analytics".
class AnalyticsPlugin final : public Plugin {
public:
    // The lambdas that use `_headers` and `_journal` hold `this`, so the object has to stay where
    // it was made.
    AnalyticsPlugin() {
        Define("Init", [](Activity, std::string /*apiKey*/, bool /*isDebugBuild*/) { BeginSession(); });
        Define("LogEvent", [this](std::string id, HashMap parameters, bool oneTime) {
            // Checked before the headers join, so that a changed header does not make a sent event
            // count as new.
            if (oneTime && !IsFirstTime(id, parameters)) return;
            parameters.insert(_headers.begin(), _headers.end());
            _journal.Append(std::move(id), std::move(parameters));
        });
        Define("AddHeaderModifier", [this](std::string key, std::string value) { _headers[key] = std::move(value); });
        // True from the first `Init` until the second: the count goes from 0 to 1 and then to 2.
        Define("IsFirstRun", [] { return Storage().GetInt(SessionCountKey) == 1; });
        Define("GetActivationDate", [] { return Storage().GetString(ActivationDateKey); });
        Define("IsReinstall", [] { return false; });  // nothing outlives the data folder
        Define("GetSessionCount", [] { return Storage().GetInt(SessionCountKey); });
        Define("GetFirstInstallId", [] { return Storage().GetString(InstallIdKey); });
        Define("GetFirstInstallAppVersion", [] { return Storage().GetInt(InstallVersionKey); });
    }

private:
    static void BeginSession() {
        KeyValueStore& storage = Storage();
        // The id marks the install as recorded. Id, version and date are set together, once, so a
        // later update still reports the version that was installed first.
        if (!storage.HasKey(InstallIdKey)) {
            const std::time_t now = std::chrono::system_clock::to_time_t(Engine::Time::DeviceUtcNow());
            storage.SetString(InstallIdKey, Engine::Random::Guid());
            storage.SetInt(InstallVersionKey, Product::VersionCode());
            storage.SetString(ActivationDateKey, fmt::format("{:%Y-%m-%d}", fmt::gmtime(now)));
        }
        storage.SetInt(SessionCountKey, storage.GetInt(SessionCountKey) + 1);
        storage.Save();
    }

    /// A one-time event is the same event when its parameters are the same too.
    static bool IsFirstTime(const std::string& id, const HashMap& parameters) {
        // The key holds the id and the parameters, so one id with two sets of parameters is let
        // through twice, once for each.
        const std::string key = fmt::format("analytics.sent.{}{}", id, Engine::Json::ToText(parameters));
        if (Storage().HasKey(key)) return false;
        Storage().SetInt(key, 1);
        // Saved at once, so that the mark is queued for the file before the event is logged.
        Storage().Save();
        return true;
    }

    Journal _journal{"analytics"};
    HashMap _headers;
};

}  // namespace

std::unique_ptr<Plugin> NewAnalytics() {
    return std::make_unique<AnalyticsPlugin>();
}

std::unique_ptr<Plugin> NewInfoRetriever() {
    auto plugin = std::make_unique<Plugin>();
    plugin->Define("getAdvertisingId", [](Activity) {
        // Made at the first request and then kept, so that later calls and runs get the same id.
        if (!Storage().HasKey(AdvertisingIdKey)) {
            Storage().SetString(AdvertisingIdKey, Engine::Random::Guid());
            Storage().Save();
        }
        return Storage().GetString(AdvertisingIdKey);
    });
    return plugin;
}

}  // namespace Platform::StandIns

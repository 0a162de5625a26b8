#pragma once

#include "platform/stand_ins/journal.h"

namespace Platform {

/// Stands in for the install-attribution SDK: what it would report goes to the journal "attribution". Until it has
/// started it reports nothing.
class AttributionSdk {
public:
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Info, Suppress };

    struct Config {
        std::string appToken;
        Environment environment = Environment::Sandbox;
        LogLevel logLevel = LogLevel::Info;
    };

    static AttributionSdk& Get();

    /// Goes with everything that is reported from now on.
    void AddSessionCallbackParameter(const std::string& key, std::string value);
    void Start(Config config);
    void TrackEvent(const std::string& eventToken) { Report("event", {{"token", eventToken}}); }
    void AppWillOpenUrl(const std::string& url) { Report("open", {{"url", url}}); }

private:
    void Report(const std::string& kind, Journal::Fields fields);

    Journal _journal{"attribution"};
    Journal::Fields _sessionParameters;
    std::optional<Config> _config;
};

}  // namespace Platform

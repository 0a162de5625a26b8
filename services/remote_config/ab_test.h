#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "services/core/name_value_collection.h"
#include "services/core/parameters.h"

namespace Orlo::Modules {

/// Remembers the A/B tests that this client has met, tells the configuration service their versions, and reports each
/// group to analytics once.
class ABTest {
public:
    struct Test {
        std::string name;
        std::string group;
        int version = 0;  ///< negative once the client stays out of the test
        std::string state;

        JSON_FIELDS(name, group, version, state)

        bool IsFinished() const { return state == "finished"; }
        bool IsTrackable() const { return state != "noanalytics" && !IsFinished() && version > 0; }
        std::string FormatedGroup() const { return group.empty() ? "(undef)" : group; }
        void Burn() { version = version > 0 ? -version : version; }
        std::string ToString() const;
    };

    struct Config {
        std::vector<Test> tests;

        JSON_FIELDS(tests)
    };

    class IConfig {
    public:
        virtual ~IConfig() = default;

        virtual Config Get() = 0;
        virtual Engine::Event<>& Update() = 0;
        virtual void AddCustomParameters(std::shared_ptr<const NameValueCollection> customParameters, bool update) = 0;
    };

    class ITestSerializer {
    public:
        virtual ~ITestSerializer() = default;

        virtual void Save(const std::vector<Test>& tests) = 0;
        virtual std::vector<Test> Load() = 0;
        virtual void Clear() = 0;
    };

    class IAnalyticsLogger {
    public:
        virtual ~IAnalyticsLogger() = default;

        virtual void LogEvent(const std::string& eventId, const ObjectMap& parameters) = 0;
    };

    /// The section "OrloABTests" of the remote configuration.
    class DefaultConfig final : public IConfig {
    public:
        Config Get() override;
        Engine::Event<>& Update() override;
        void AddCustomParameters(std::shared_ptr<const NameValueCollection> customParameters, bool update) override;
    };

    /// Keeps the tests in the preferences, and with the registered saver too.
    class DefaultSerializer final : public ITestSerializer {
    public:
        static int LastSavedHash();
        /// The same for the same tests in any order, and in every run.
        static int CalculateHash(std::vector<Test> tests);

        void Save(const std::vector<Test>& tests) override;
        /// What cannot be read is cleared.
        std::vector<Test> Load() override;
        void Clear() override;
    };

    /// Sends an event with the same values only once for each installation.
    class DefaultLogger final : public IAnalyticsLogger {
    public:
        void LogEvent(const std::string& eventId, const ObjectMap& parameters) override;
    };

    /// The load-time hook. Whatever is not given is the default.
    static void Initialize(std::shared_ptr<IConfig> configCustom = nullptr,
                           std::shared_ptr<ITestSerializer> testSerializerCustom = nullptr,
                           std::shared_ptr<IAnalyticsLogger> loggerCustom = nullptr);

    static std::vector<Test> GetTests();
    /// Keeps this client out of the tests that it has not met yet.
    static void DisableNewTests();
    static void ResetDisableNewTests();
    static void DisableSpecificTest(const std::string& testName);
    /// A second place for the tests, such as the player's account. If it holds other tests, those are asked for.
    static void RegisterTestSaver(std::shared_ptr<ITestSerializer> serializer);
};

}  // namespace Orlo::Modules

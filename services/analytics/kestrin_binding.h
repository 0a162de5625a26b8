/*
 * Declares what the analytics logger needs from the SDK, with one implementation that forwards to
 * the plug-in and one that only raises events. The logger holds the interface, so the two can be
 * exchanged without touching its callers. Implementations keep no state in the object itself.
 */
#pragma once

#include "engine/core/event.h"
#include "services/core/parameters.h"

namespace Orlo::Modules::AnalyticsModule {

/// The only layer that talks to the analytics SDK.
class IKestrinBinding {
public:
    // Virtual because the logger owns its binding through a pointer to this interface.
    virtual ~IKestrinBinding() = default;

    // Callers must do this before the other calls: the implementations pass everything on without
    // checking.
    virtual void Initialize(const std::string& apiKey, bool isDebugBuild) = 0;
    virtual void LogEvent(const std::string& eventId, const TextMap& parameters, bool oneTime) = 0;
    virtual void SetHeaderModifier(const std::string& key, const std::string& value) = 0;
    virtual std::string AdId() const = 0;
    virtual bool IsFirstSession() const = 0;
    virtual std::string ActivationDate() const = 0;
    virtual bool IsReinstall() const = 0;
    virtual int SessionCount() const = 0;
    virtual std::string FirstInstallId() const = 0;
    // Text even though the plug-in answers with a number, so that an unknown version can be empty.
    virtual std::string FirstInstallAppVersion() const = 0;
};

/// Reaches the SDK through the analytics plug-in.
class KestrinAndroidLogger final : public IKestrinBinding {
public:
    void Initialize(const std::string& apiKey, bool isDebugBuild) override;
    void LogEvent(const std::string& eventId, const TextMap& parameters, bool oneTime) override;
    void SetHeaderModifier(const std::string& key, const std::string& value) override;
    std::string AdId() const override;
    bool IsFirstSession() const override;
    std::string ActivationDate() const override;
    bool IsReinstall() const override;
    int SessionCount() const override;
    std::string FirstInstallId() const override;
    std::string FirstInstallAppVersion() const override;
};

/// For runs without the plug-in: raises an event for each call.
class KestrinConsoleLogger final : public IKestrinBinding {
public:
    // The events are static, so a listener can subscribe before a binding exists and hears the
    // calls of every instance.
    static Engine::Event<>& InitializedEvent();
    static Engine::Event<const std::string&, const TextMap&, bool>& ReceivedEvent();
    static Engine::Event<const std::string&, const std::string&>& HeaderModifiedEvent();
    // Removes the listeners of all three events together.
    static void CleanupEvents();
    /// Forgets the first-install id.
    static void ClearFiu();

    void Initialize(const std::string&, bool) override { InitializedEvent()(); }
    void LogEvent(const std::string& eventId, const TextMap& parameters, bool oneTime) override;
    void SetHeaderModifier(const std::string& key, const std::string& value) override;
    // Fixed neutral answers stand in for the SDK here; only the first-install id has a real value,
    // because it is generated and stored.
    std::string AdId() const override { return ""; }
    bool IsFirstSession() const override { return false; }
    std::string ActivationDate() const override { return ""; }
    bool IsReinstall() const override { return false; }
    int SessionCount() const override { return 0; }
    std::string FirstInstallId() const override;
    std::string FirstInstallAppVersion() const override { return ""; }
};

}  // namespace Orlo::Modules::AnalyticsModule

/*
 * Puts a gate between the callers of the analytics SDK and the binding that reaches it. A logger
 * starts closed: events and header changes are dropped, not queued, and questions get an empty,
 * false or zero answer. Initialize passes the key to the binding and opens the gate; from then on
 * calls go straight through.
 */
#pragma once

#include "services/analytics/analytics_logger.h"
#include "services/analytics/kestrin_binding.h"

namespace Orlo::Modules::AnalyticsModule {

/// The logger that is the analytics SDK, and so also knows the installation.
class IKestrin : public IAnalyticsLogger {
public:
    virtual bool Initialized() const = 0;
    // Changes the flag alone. In KestrinAnalyticsLogger, setting it to true opens the gate without
    // initialising the binding, and setting it to false closes the gate again.
    virtual void SetInitialized(bool initialized) = 0;
    virtual void Initialize(const std::string& apiKey, bool isDebugBuild) = 0;
    virtual std::string AdId() const = 0;
    virtual bool IsFirstSession() const = 0;
    virtual std::string ActivationDate() const = 0;
    virtual bool IsReinstall() const = 0;
    virtual int NumSessions() const = 0;
    virtual std::string FirstInstallId() const = 0;
    virtual std::string FirstInstallAppVersion() const = 0;
    virtual void SetHeaderModifier(const std::string& key, const std::string& value) = 0;
};

/// Keeps every call from the binding until that is initialised.
class KestrinAnalyticsLogger final : public IKestrin {
public:
    bool Initialized() const override { return _isInitialized; }
    void SetInitialized(bool initialized) override { _isInitialized = initialized; }

    void Initialize(const std::string& apiKey, bool isDebugBuild) override {
        _binding->Initialize(apiKey, isDebugBuild);
        // Set only after the binding has returned, so an exception from it leaves the gate closed.
        _isInitialized = true;
    }

    std::string AdId() const override { return _isInitialized ? _binding->AdId() : ""; }
    bool IsFirstSession() const override { return _isInitialized && _binding->IsFirstSession(); }
    std::string ActivationDate() const override { return _isInitialized ? _binding->ActivationDate() : ""; }
    bool IsReinstall() const override { return _isInitialized && _binding->IsReinstall(); }
    // Zero also stands for a logger that is not initialised yet, so a caller that must tell the
    // two apart has to ask Initialized first.
    int NumSessions() const override { return _isInitialized ? _binding->SessionCount() : 0; }
    std::string FirstInstallId() const override { return _isInitialized ? _binding->FirstInstallId() : ""; }
    std::string FirstInstallAppVersion() const override {
        return _isInitialized ? _binding->FirstInstallAppVersion() : "";
    }

    void SetHeaderModifier(const std::string& key, const std::string& value) override {
        if (_isInitialized) _binding->SetHeaderModifier(key, value);
    }

    void LogEvent(const std::string& eventId, const TextMap& parameters, bool oneTime) override {
        if (_isInitialized) _binding->LogEvent(eventId, parameters, oneTime);
    }

private:
    // Created with the logger and not replaced afterwards, so the methods use it without a null
    // check.
    std::unique_ptr<IKestrinBinding> _binding = std::make_unique<KestrinAndroidLogger>();
    bool _isInitialized = false;
};

}  // namespace Orlo::Modules::AnalyticsModule

/*
 * Turns static calls into calls by name on the consent plug-in, and declares the events that its
 * notifications raise. The calls all go through Call, so the plug-in class is chosen in one place.
 */
#pragma once

#include "platform/plugins/plugin.h"
#include "services/consent/gdpr_helper.h"

namespace Orlo::Modules::GDPRHelperModule {

/// The bridge to the consent plug-in, and the object to which that sends its notifications.
class AndroidGDPRHelperBinding : public AutoCreateManager<AndroidGDPRHelperBinding>, public Platform::MessageReceiver {
public:
    using Status = GDPRHelper::GDPRConsentStatus;

    static void Initialize();

    static bool ShouldAskForConsent() { return Call<bool>("shouldAskForConsent"); }
    static void GrantConsent() { Call<void>("grantConsent"); }
    static bool UserIsInGDPRCountry() { return Call<bool>("userIsInGDPRCountry"); }
    // The plug-in's number becomes the enumerator with that value, 0 for ConsentUnknown up to 3
    // for ConsentNotGranted, so the order of the enumerators must not change.
    static Status GetCurrentConsentStatus() { return Status{Call<int>("getCurrentConsentStatus")}; }

    static Engine::Event<Status>& OnConsentResolvedBindingAction();
    static Engine::Event<bool>& OnShouldAskForConsentUpdatedBindingAction();

    void OnMessage(std::string_view method, const std::string& text) override;

private:
    template <class Result>
    static Result Call(const char* method, auto... args) {
        return Platform::Plugins::Call<Result>(Platform::PluginClass::Consent, method, args...);
    }
};

}  // namespace Orlo::Modules::GDPRHelperModule

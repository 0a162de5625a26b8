#pragma once

#include "services/core/singleton.h"

namespace Orlo::Modules {

/// Asks the consent plug-in, which keeps the player's answer, and passes on its notifications.
class GDPRHelper : public AutoCreateManager<GDPRHelper> {
public:
    enum class GDPRConsentStatus { ConsentUnknown, ConsentNotApplicable, ConsentGranted, ConsentNotGranted };

    /// The load-time hook, which analytics calls as well. The first call that succeeds does the work.
    static void Initialize();
    static bool Initialized();

    static bool ShouldAskForConsent();
    static void GrantConsent();
    static bool UserIsInGDPRCountry();
    static GDPRConsentStatus GetCurrentConsentStatus();

    static Engine::Event<GDPRConsentStatus>& OnConsentResolvedAction();
    static Engine::Event<bool>& OnShouldAskForConsentUpdatedAction();
};

}  // namespace Orlo::Modules

/*
 * Puts a platform-neutral face on the binding: questions go straight to the plug-in and are not
 * cached here, while notifications are forwarded from the binding's events to events of its own.
 * Initialize sets up that forwarding once per world.
 */
#include "services/consent/gdpr_helper.h"

#include "services/consent/android_gdpr_helper_binding.h"

namespace Orlo::Modules {
namespace {

using Binding = GDPRHelperModule::AndroidGDPRHelperBinding;

struct State {
    bool isInitialized = false;
    Engine::Scope forwarding;
    Engine::Event<GDPRHelper::GDPRConsentStatus> consentResolved;
    Engine::Event<bool> shouldAskUpdated;
};

}  // namespace

void GDPRHelper::Initialize() {
    auto& state = Engine::WorldState<State>();
    if (state.isInitialized) return;
    Create();
    // Without this, a retry after Binding::Initialize threw would subscribe a second time, and one
    // notification would be raised twice.
    state.forwarding.End();  // of an attempt that failed
    // The forwarding is in place before the plug-in is started, so a notification raised during
    // its start is passed on.
    Binding::OnConsentResolvedBindingAction().Add(state.forwarding, std::ref(state.consentResolved));
    Binding::OnShouldAskForConsentUpdatedBindingAction().Add(state.forwarding, std::ref(state.shouldAskUpdated));
    Binding::Initialize();
    // Set last, so an attempt that throws leaves it false and the next call tries again.
    state.isInitialized = true;
}

bool GDPRHelper::Initialized() {
    return Engine::WorldState<State>().isInitialized;
}

bool GDPRHelper::ShouldAskForConsent() {
    return Binding::ShouldAskForConsent();
}

void GDPRHelper::GrantConsent() {
    Binding::GrantConsent();
}

bool GDPRHelper::UserIsInGDPRCountry() {
    return Binding::UserIsInGDPRCountry();
}

GDPRHelper::GDPRConsentStatus GDPRHelper::GetCurrentConsentStatus() {
    return Binding::GetCurrentConsentStatus();
}

Engine::Event<GDPRHelper::GDPRConsentStatus>& GDPRHelper::OnConsentResolvedAction() {
    return Engine::WorldState<State>().consentResolved;
}

Engine::Event<bool>& GDPRHelper::OnShouldAskForConsentUpdatedAction() {
    return Engine::WorldState<State>().shouldAskUpdated;
}

}  // namespace Orlo::Modules

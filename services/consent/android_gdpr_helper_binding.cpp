/*
 * Receives the plug-in's notifications by name in OnMessage, parses their text and raises the
 * matching event; other names are ignored. The events live in the world state and not in the
 * component, so listeners can subscribe without an instance.
 */
#include "services/consent/android_gdpr_helper_binding.h"

#include "services/core/plugin_message.h"

namespace Orlo::Modules::GDPRHelperModule {
namespace {

using Status = AndroidGDPRHelperBinding::Status;

struct Events {
    Engine::Event<Status> consentResolved;
    Engine::Event<bool> shouldAskUpdated;
};

// A text that is no number becomes -1 and fails the range check, which accepts 0 to 3; "2" gives
// ConsentGranted. The throw comes before the event is raised, so listeners are not called for a
// malformed status.
Status ParseStatus(std::string_view text) {
    const int64_t number = Platform::Text::ParseInteger(text).value_or(-1);
    if (number < 0 || number > static_cast<int>(Status::ConsentNotGranted)) throw std::invalid_argument("not a status");
    return static_cast<Status>(number);
}

}  // namespace

void AndroidGDPRHelperBinding::Initialize() {
    if (auto* const binding = Instance()) binding->Owner().SetName("AndroidGDPRHelperBinding");
    Call<void>("Init", Platform::Activity());
}

Engine::Event<Status>& AndroidGDPRHelperBinding::OnConsentResolvedBindingAction() {
    return Engine::WorldState<Events>().consentResolved;
}

Engine::Event<bool>& AndroidGDPRHelperBinding::OnShouldAskForConsentUpdatedBindingAction() {
    return Engine::WorldState<Events>().shouldAskUpdated;
}

void AndroidGDPRHelperBinding::OnMessage(std::string_view method, const std::string& text) {
    if (method == "OnConsentResolved") {
        OnConsentResolvedBindingAction()(ParseStatus(text));
    } else if (method == "OnShouldAskForConsentUpdated") {
        OnShouldAskForConsentUpdatedBindingAction()(PluginMessage::Flag(text));
    }
}

}  // namespace Orlo::Modules::GDPRHelperModule

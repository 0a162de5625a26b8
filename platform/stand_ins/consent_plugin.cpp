/*
 * Decides the consent status from the stored grant and the device's region, and sends it to the
 * receiver object after `Init` and after a grant.
 */
#include "platform/stand_ins/stand_ins.h"
#include "platform/text.h"

namespace Platform::StandIns {
namespace {

// The values leave as numbers: a grant is announced as "2".
enum Status { Unknown, NotApplicable, Granted };

constexpr const char* GrantedKey = "consent.granted";

bool IsInGdprCountry() {
    constexpr std::string_view Countries =
        "AT BE BG CY CZ DE DK EE ES FI FR GB GR HR HU IE IS IT LI LT LU LV MT NL NO PL PT RO SE SI SK";
    // Without the device plug-in the region is empty and matches no country, so the status becomes
    // `NotApplicable`.
    const auto region = Plugins::Call<std::string>(PluginClass::DeviceInfo, "getRegionCode");
    return std::ranges::count(Text::Split(Countries, ' '), region) > 0;
}

int CurrentStatus() {
    // A stored grant comes first, whatever the region is now.
    if (Storage().HasKey(GrantedKey)) return Granted;
    return IsInGdprCountry() ? Unknown : NotApplicable;
}

void Announce() {
    constexpr const char* Receiver = "AndroidGDPRHelperBinding";
    const int status = CurrentStatus();
    Plugins::SendMessage(Receiver, "OnShouldAskForConsentUpdated", Text::FromBool(status == Unknown));
    // Sent only once there is an answer. In "DE" `Init` announces just that consent should be
    // asked for; after the grant both messages go out.
    if (status != Unknown) Plugins::SendMessage(Receiver, "OnConsentResolved", std::to_string(status));
}

}  // namespace

std::unique_ptr<Plugin> NewConsent() {
    auto plugin = std::make_unique<Plugin>();
    plugin->Define("Init", [](Activity) { Announce(); });
    plugin->Define("shouldAskForConsent", [] { return CurrentStatus() == Unknown; });
    plugin->Define("userIsInGDPRCountry", &IsInGdprCountry);
    plugin->Define("getCurrentConsentStatus", &CurrentStatus);
    plugin->Define("grantConsent", [] {
        Storage().SetInt(GrantedKey, 1);
        Storage().Save();
        Announce();
    });
    return plugin;
}

}  // namespace Platform::StandIns

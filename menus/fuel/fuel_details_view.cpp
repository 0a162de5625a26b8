/*
 * Fills in the fuel popup and turns its button clicks into events, leaving every decision to the
 * listener. One of two setup methods chooses which half of the popup is active and sets the title.
 * Charges, remaining time and price are passed in, so the countdown text can be rewritten on its
 * own without repeating the setup.
 */
#include "menus/fuel/fuel_details_view.h"

#include "app/data/utils/format_utils.h"
#include "app/data/utils/text_utils.h"

namespace Aerovant::Views::inline Fuel {

void FuelDetailsView::Enabled() {
    for (const Ref<Ui::Button>& button : {closeButton, okButton, backdrop}) {
        button->OnClick.Add(WhileEnabled(), [this] { OnClose(); });
    }
    buyRefillButton->OnClick.Add(WhileEnabled(), [this] { OnBuyRefill(); });
}

void FuelDetailsView::SetupFullTank() {
    titleText->SetValue("YOUR TANK IS FULL");
    fullTankView->SetActive(true);
    nonFullTankView->SetActive(false);
}

void FuelDetailsView::SetupNonFullTank(int32_t charges, int32_t maxCharges, TimeSpan freeRechargeTimeRemaining,
                                       const Metagame::PurchaseInfo& refillPurchaseInfo) {
    titleText->SetValue("FUEL TANK");
    fullTankView->SetActive(false);
    nonFullTankView->SetActive(true);

    playerRefillTankView->SetupWithTenCharges();
    playerRefillTankView->ZeroFill();
    playerRefillTankView->SetGlowFillRatio(1);

    // The charge that is being recharged blinks.
    playerTankView->SetupWithTenCharges();
    playerTankView->ZeroFill();
    // The casts come before the division, since integer division would give 0 for a partly filled
    // tank. With 3 of 10 charges the fill is 0.3 and the blinking part reaches 0.4. maxCharges
    // must not be 0.
    playerTankView->SetFillRatio(static_cast<float>(charges) / static_cast<float>(maxCharges));
    playerTankView->SetBlinkingFillRatio(static_cast<float>(charges + 1) / static_cast<float>(maxCharges));

    // The amount in the currency of the icon beside it: a price in coins has no diamonds to show.
    const std::string type = refillPurchaseInfo.Type();
    // Every type other than Hard shows the Soft amount.
    const int64_t amount = type == Metagame::CurrencyType::Hard ? refillPurchaseInfo.Hard : refillPurchaseInfo.Soft;
    buyRefillAmount->SetValue(fmt::format("REFILL NOW! {} {}", Utils::TextUtils::GetCurrencyIcon(type), amount));
    UpdateFreeFuelTimeRemaining(freeRechargeTimeRemaining);
}

void FuelDetailsView::UpdateFreeFuelTimeRemaining(TimeSpan timeRemaining) {
    timeUntilFreeFuelText->SetValue("Next slot refill in <color=#A1AF37>" +
                                    Utils::FormatUtils::TimeSpanShort(timeRemaining) + "</color>.");
}

}  // namespace Aerovant::Views::inline Fuel

/*
 * Shows one of four purchase states on a button and sends each click to the event for that state.
 * `_state` drives the sprite, the visible parts, the click and the countdown, so changes to it go
 * through `SetState`.
 */
#include "menus/upgrade_store/upgrade_purchase_button.h"

#include "app/data/definitions/purchase_info.h"
#include "app/data/utils/format_utils.h"
#include "app/data/utils/text_utils.h"
#include "services/clock/app_date_time.h"

namespace Aerovant::Views::inline UpgradeStore {

namespace CurrencyType = Metagame::CurrencyType;

void UpgradePurchaseButton::Update() {
    if (_state == UPGRADING) ShowRemainingTime();
}

void UpgradePurchaseButton::SetUpgradeState(int64_t price, bool isHardPurchase) {
    SetState(UPGRADEABLE);
    ShowPrice(isHardPurchase ? CurrencyType::Hard : CurrencyType::Soft, price);
}

// The delivery time is stored before the countdown is drawn, which happens at once rather than at
// the next update. The price is that of skipping the wait, in hard currency.
void UpgradePurchaseButton::SetUpgradingState(DateTime deliveryTime, int64_t priceToSkip) {
    _deliverTime = deliveryTime;
    SetState(UPGRADING);
    ShowPrice(CurrencyType::Hard, priceToSkip);
    ShowRemainingTime();
}

// Removes the handler before adding it, so that a repeated call does not make one click count
// twice.
void UpgradePurchaseButton::SetupClickHandler() {
    button->OnClick.Remove(this);
    button->OnClick.Add(this, &UpgradePurchaseButton::OnClick);
}

void UpgradePurchaseButton::OnClick() const {
    switch (_state) {
        case UPGRADEABLE: return OnUpgradePurchaseButtonClicked();
        case UPGRADING: return OnUpgradeSkipDeliveryTimeButtonClicked();
        case CLAIMABLE: return OnUpgradeClaimButtonClicked();
        case MAXED: return;
    }
}

void UpgradePurchaseButton::SetState(PurchaseState state) {
    _state = state;
    // The state is the key into `buttonColors`, so the sprites have to match the order of the
    // states.
    button->background->sprite = buttonColors[state];
    priceRegion->SetActive(state == UPGRADEABLE || state == UPGRADING);
    upgradeText->Owner().SetActive(state == UPGRADEABLE);
    remainingTimeRegion->SetActive(state == UPGRADING);
    claimText->Owner().SetActive(state == CLAIMABLE);
    maxedText->Owner().SetActive(state == MAXED);
}

void UpgradePurchaseButton::ShowPrice(std::string_view currencyType, int64_t price) const {
    priceValue->SetValue(fmt::format("{} {}", Utils::TextUtils::GetCurrencyIcon(currencyType), price));
}

void UpgradePurchaseButton::ShowRemainingTime() const {
    remainingTimeText->SetValue(Utils::FormatUtils::TimeSpanShort(_deliverTime - Orlo::AppDateTime::UtcNow()));
}

}  // namespace Aerovant::Views::inline UpgradeStore

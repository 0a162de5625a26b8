#pragma once

#include "engine/ui/ui.h"

namespace Aerovant::Views::inline UpgradeStore {

/// The upgrade store's one action: buy the next level, skip its delivery, or claim it.
class UpgradePurchaseButton : public Component {
public:
    enum PurchaseState { UPGRADEABLE, UPGRADING, CLAIMABLE, MAXED };

    void Update() override;

    void SetUpgradeState(int64_t price, bool isHardPurchase);
    void SetUpgradingState(DateTime deliveryTime, int64_t priceToSkip);
    void SetClaimState() { SetState(CLAIMABLE); }
    void SetMaxedState() { SetState(MAXED); }
    /// Leaves one listener on the button, however often it is called.
    void SetupClickHandler();
    void OnClick() const;

    Event<> OnUpgradePurchaseButtonClicked;
    Event<> OnUpgradeClaimButtonClicked;
    Event<> OnUpgradeSkipDeliveryTimeButtonClicked;

    std::array<Ui::Sprite, 4> buttonColors;  ///< by `PurchaseState`
    Ref<Object> priceRegion;
    Ref<Object> remainingTimeRegion;
    Ref<Ui::Text> upgradeText;
    Ref<Ui::Text> claimText;
    Ref<Ui::Text> maxedText;
    Ref<Ui::Text> remainingTimeText;
    Ref<Ui::Text> priceValue;
    Ref<Ui::Button> button;

private:
    void SetState(PurchaseState state);
    void ShowPrice(std::string_view currencyType, int64_t price) const;
    void ShowRemainingTime() const;

    DateTime _deliverTime;
    PurchaseState _state = UPGRADEABLE;
};

}  // namespace Aerovant::Views::inline UpgradeStore

#pragma once

#include "app/data/definitions/purchase_info.h"
#include "app/top_bar/fuel_tank_view.h"
#include "menus/popups/fading_popup_view.h"

namespace Aerovant::Views::inline Fuel {

/// The fuel tank: full, or how many charges it holds, when the next free one comes, and a refill for sale.
class FuelDetailsView : public FadingPopupView {
public:
    void Enabled() override;
    void Update() override { OnTimePassed(); }

    void SetupFullTank();
    void SetupNonFullTank(int32_t charges, int32_t maxCharges, TimeSpan freeRechargeTimeRemaining,
                          const Metagame::PurchaseInfo& refillPurchaseInfo);
    void UpdateFreeFuelTimeRemaining(TimeSpan timeRemaining);

    Event<> OnClose;
    Event<> OnBuyRefill;
    /// Every frame.
    Event<> OnTimePassed;

    Ref<Ui::Button> closeButton;
    Ref<Ui::Button> okButton;
    Ref<Ui::Text> titleText;
    Ref<Ui::Button> backdrop;
    Ref<Object> fullTankView;
    Ref<Object> nonFullTankView;
    Ref<FuelTankView> playerTankView;
    Ref<Ui::Text> timeUntilFreeFuelText;
    Ref<FuelTankView> playerRefillTankView;  ///< stands for the full tank that the refill gives
    Ref<Ui::Text> buyRefillAmount;
    Ref<Ui::Button> buyRefillButton;
};

}  // namespace Aerovant::Views::inline Fuel

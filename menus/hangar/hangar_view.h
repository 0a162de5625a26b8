/*
 * Pairs four menu buttons with an event each, so that a controller can listen for the player's
 * choice without touching the buttons.
 */
#pragma once

#include "app/top_bar/top_bar.h"
#include "app/widgets/button_highlight.h"

namespace Aerovant::Views::inline Hangar {

/// The main menu's buttons, over the hangar.
class HangarView : public TopBarView {
public:
    // Connects the buttons to the events; until it has run, clicks raise none of them.
    void Enabled() override;
    std::vector<std::string> OnboardingSteps() const override;

    Event<> OnBattleButtonClicked;
    Event<> OnStoreButtonClicked;
    Event<> OnAircraftButtonClicked;
    Event<> OnUpgradeButtonClicked;

    Ref<Ui::Button> battleButton;
    Ref<Ui::Button> storeButton;
    Ref<Ui::Button> aircraftButton;
    Ref<Ui::Button> upgradeButton;
    Ref<ButtonHighlight> BattleButtonHighlight;
};

}  // namespace Aerovant::Views::inline Hangar

/*
 * Passes the clicks on the main menu's buttons to the view's events and names this screen's
 * onboarding steps.
 */
#include "menus/hangar/hangar_view.h"

namespace Aerovant::Views::inline Hangar {

void HangarView::Enabled() {
    battleButton->OnClick.Add(WhileEnabled(), [this] { OnBattleButtonClicked(); });
    storeButton->OnClick.Add(WhileEnabled(), [this] { OnStoreButtonClicked(); });
    aircraftButton->OnClick.Add(WhileEnabled(), [this] { OnAircraftButtonClicked(); });
    upgradeButton->OnClick.Add(WhileEnabled(), [this] { OnUpgradeButtonClicked(); });
}

std::vector<std::string> HangarView::OnboardingSteps() const {
    // OnboardingController finds steps by exact name and logs an error for one it lacks.
    return {"IntroductionStep", "ChangeNameStep", "HighlightBattleStep"};
}

}  // namespace Aerovant::Views::inline Hangar

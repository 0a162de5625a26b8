/*
 * Pairs the name of each view with the function that builds it. The table holds the functions
 * themselves, so making it builds no view; a builder does its work only when it is called with a
 * root object.
 */
#include "content/screens/view_bundle.h"

#include "content/hud/gameplay_screen.h"
#include "content/screens/battle_screens.h"
#include "content/screens/common_screens.h"
#include "content/screens/currency_store.h"
#include "content/screens/fuel_popup.h"
#include "content/screens/hangar_stores.h"
#include "content/screens/leaderboard_popup.h"
#include "content/screens/main_menu.h"
#include "content/screens/profile_popups.h"
#include "content/screens/rank_ladder.h"
#include "content/screens/settings_popup.h"

namespace Aerovant::Content {

Core::ViewBundle BuildViewBundle() {
    // The pairs are kept by hand, and as the builders are interchangeable to the compiler, it
    // cannot notice two that are swapped. A key need not match its builder's name:
    // `OnboardingInfoView` goes with `BuildOnboardingInfo`.
    return {{
        {"HangarView", BuildHangarView},
        {"StoreView", BuildStoreView},
        {"AircraftStoreView", BuildAircraftStoreView},
        {"UpgradeStoreView", BuildUpgradeStoreView},
        {"RanksView", BuildRanksView},
        {"RatingView", BuildRatingView},
        {"FuelDetailsView", BuildFuelDetailsView},
        {"RankingView", BuildRankingView},
        {"SettingsView", BuildSettingsView},
        {"BattleView", BuildBattleView},
        {"MatchmakingView", BuildMatchmakingView},
        {"GameplayView", BuildGameplayView},
        {"OnboardingInfoView", BuildOnboardingInfo},
        {"ChangeNameView", BuildChangeNameView},
        {"ChangeFlagView", BuildChangeFlagView},
    }};
}

}  // namespace Aerovant::Content

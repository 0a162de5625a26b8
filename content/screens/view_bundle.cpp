#include "content/screens/view_bundle.h"

#include "content/hud/gameplay_screen.h"
#include "content/screens/battle_screens.h"
#include "content/screens/common_screens.h"
#include "content/screens/main_menu.h"

namespace Aerovant::Content {

Core::ViewBundle BuildViewBundle() {
    return {{
        {"HangarView", BuildHangarView},
        {"RatingView", BuildRatingView},
        {"BattleView", BuildBattleView},
        {"MatchmakingView", BuildMatchmakingView},
        {"GameplayView", BuildGameplayView},
        {"OnboardingInfoView", BuildOnboardingInfo},
    }};
}

}  // namespace Aerovant::Content

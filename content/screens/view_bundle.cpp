#include "content/screens/view_bundle.h"

#include "content/screens/common_screens.h"
#include "content/screens/main_menu.h"

namespace Aerovant::Content {

Core::ViewBundle BuildViewBundle() {
    return {{
        {"HangarView", BuildHangarView},
        {"RatingView", BuildRatingView},
        {"OnboardingInfoView", BuildOnboardingInfo},
    }};
}

}  // namespace Aerovant::Content

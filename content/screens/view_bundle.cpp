#include "content/screens/view_bundle.h"

#include "content/screens/common_screens.h"

namespace Aerovant::Content {

Core::ViewBundle BuildViewBundle() {
    return {{
        {"OnboardingInfoView", BuildOnboardingInfo},
    }};
}

}  // namespace Aerovant::Content

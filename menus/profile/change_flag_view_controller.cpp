#include "menus/profile/change_flag_view_controller.h"

namespace Aerovant::Views::inline Profile {

void ChangeFlagViewController::Present() {
    view->Show(_flagCollection);
    Listen(view->FlagSelected, &ChangeFlagViewController::HandleFlagSelected);
    Listen(view->CloseClicked, &ChangeFlagViewController::HandleCloseClicked);
}

void ChangeFlagViewController::HandleFlagSelected(const Core::FlagData& flag) {
    // A failure is not told: the flag stays until the next login brings back the server's.
    _requestorCollection->Player().ChangeFlag(flag.countryCode);
    HandleCloseClicked();
}

void ChangeFlagViewController::HandleCloseClicked() {
    view->Hide(Bind(WhilePresented(), [this] { SelfDismiss(); }));
}

}  // namespace Aerovant::Views::inline Profile

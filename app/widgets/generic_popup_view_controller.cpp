/*
 * Passes the popup's contents to the view, and turns the view's OnActionTaken into a fade-out
 * followed by dismissal. Setup comes first, then Present, because the buttons get their actions
 * during setup.
 */
#include "app/widgets/generic_popup_view_controller.h"

namespace Aerovant::Views::GenericPopup {

using Framework::GenericPopupButtonData;
using Framework::GenericPopupStyle;

void GenericPopupViewController::SetupSingleButton(const GenericPopupStyle& popupStyle,
                                                   const GenericPopupButtonData& mainButton, Action closeAction) {
    view->SetupWithSingleButton(popupStyle, mainButton, std::move(closeAction));
}

void GenericPopupViewController::SetupTwoButtons(const GenericPopupStyle& popupStyle,
                                                 const GenericPopupButtonData& leftButton,
                                                 const GenericPopupButtonData& rightButton, Action closeAction) {
    view->SetupWithTwoButtons(popupStyle, leftButton, rightButton, std::move(closeAction));
}

void GenericPopupViewController::Present() {
    // The listener is in place before the popup shows, so the first click already finds it.
    Listen(view->OnActionTaken, &GenericPopupViewController::CloseView);
    view->Show();
}

void GenericPopupViewController::CloseView() {
    // Dismissal is handed over as the fade's completion; calling it directly would cut the
    // fade-out short.
    view->Hide(Bind(this, &GenericPopupViewController::SelfDismiss));
}

}  // namespace Aerovant::Views::GenericPopup

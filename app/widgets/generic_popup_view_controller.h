#pragma once

#include "app/widgets/generic_popup_view.h"

namespace Aerovant::Views::GenericPopup {

/// Serves one showing of the generic popup: it fades in, takes a choice, fades out and dismisses itself.
class GenericPopupViewController final : public Framework::ViewControllerImplementation<GenericPopupView>,
                                         public Framework::IGenericPopupViewController {
public:
    explicit GenericPopupViewController(const Template& viewTemplate) : ViewControllerImplementation(viewTemplate) {}

    void SetupSingleButton(const Framework::GenericPopupStyle& popupStyle,
                           const Framework::GenericPopupButtonData& mainButton, Action closeAction) override;
    void SetupTwoButtons(const Framework::GenericPopupStyle& popupStyle,
                         const Framework::GenericPopupButtonData& leftButton,
                         const Framework::GenericPopupButtonData& rightButton, Action closeAction) override;
    void UpdateText(const std::string& text) override { view->UpdateMessage(text); }

    void Present() override;
    /// The back key is no answer to a question, so the popup stays.
    void Back() override {}

private:
    void CloseView();
};

}  // namespace Aerovant::Views::GenericPopup

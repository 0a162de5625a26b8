/*
 * Declares the popup's view: the scene parts it writes to, the calls that fill and fade it, and
 * the event that tells its owner a closing choice was made. One of the setup calls has to come
 * before the buttons do anything, since only they bind the clicks.
 */
#pragma once

#include "app/framework/basic_view_controllers.h"
#include "engine/ui/ui.h"

namespace Aerovant::Views::GenericPopup {

/// A title, a message and one or two buttons.
class GenericPopupView : public Framework::RegularView {
public:
    void SetupWithSingleButton(const Framework::GenericPopupStyle& style,
                               const Framework::GenericPopupButtonData& singleButtonData, Action onClose);
    void SetupWithTwoButtons(const Framework::GenericPopupStyle& style,
                             const Framework::GenericPopupButtonData& leftButtonData,
                             const Framework::GenericPopupButtonData& rightButtonData, Action onClose);
    void Show();
    void Hide(Action onCompletion);
    void UpdateMessage(const std::string& text) { messageText->SetValue(text); }
    // Changes how the next click is treated. Whether backdrop and closeButton respond at all stays
    // as the last setup left it.
    void SetCloseable(bool closeable) { _isCloseable = closeable; }

    /// Raised once, after the action of a closing choice has run.
    Event<> OnActionTaken;

    // Indexed by the enum's numeric value, so the order of the sprites must follow the order of
    // the enum.
    std::array<Ui::Sprite, 5> buttonColors;  ///< by `GenericPopupButtonColor`
    Ref<Ui::Button> backdrop;
    Ref<Ui::Group> canvasGroup;
    Ref<Object> titleContainer;
    Ref<Ui::Text> titleText;
    Ref<Ui::Text> messageText;
    Ref<Ui::Button> closeButton;
    Ref<Object> oneButtonContainer;
    Ref<Ui::Button> oneButtonComponent;
    Ref<Ui::Text> oneButtonText;
    Ref<Object> twoButtonContainer;
    Ref<Ui::Button> leftButtonComponent;
    Ref<Ui::Text> leftButtonText;
    Ref<Ui::Button> rightButtonComponent;
    Ref<Ui::Text> rightButtonText;

private:
    void SetupCommon(const Framework::GenericPopupStyle& style, const Action& onClose, bool hasTwoButtons);
    void SetupButton(Ui::Button& button, Ui::Text& label, const Framework::GenericPopupButtonData& data);
    void BindChoice(Ui::Button& button, Action action);

    // Holds the running fade, so that Hide can stop a fade-in before it starts its own.
    Tween _fade;
    // Nothing in the class clears this, so one view takes one closing choice.
    bool _actionTaken = false;
    bool _isCloseable = false;
};

}  // namespace Aerovant::Views::GenericPopup

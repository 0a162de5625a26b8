/*
 * Fills a popup with its texts and one or two buttons, fades it in and out, and turns clicks into
 * a single outcome. Both setup methods go through SetupCommon, which decides whether the popup can
 * be closed, and then SetupButton. Each clickable part ends in BindChoice, which runs the caller's
 * action and raises OnActionTaken when the popup is closeable.
 */
#include "app/widgets/generic_popup_view.h"

namespace Aerovant::Views::GenericPopup {
namespace {

constexpr float FadeSeconds = 0.5f;

}  // namespace

using Framework::GenericPopupButtonData;
using Framework::GenericPopupStyle;

void GenericPopupView::SetupWithSingleButton(const GenericPopupStyle& style,
                                             const GenericPopupButtonData& singleButtonData, Action onClose) {
    SetupCommon(style, onClose, false);
    SetupButton(*oneButtonComponent, *oneButtonText, singleButtonData);
}

void GenericPopupView::SetupWithTwoButtons(const GenericPopupStyle& style, const GenericPopupButtonData& leftButtonData,
                                           const GenericPopupButtonData& rightButtonData, Action onClose) {
    SetupCommon(style, onClose, true);
    SetupButton(*leftButtonComponent, *leftButtonText, leftButtonData);
    SetupButton(*rightButtonComponent, *rightButtonText, rightButtonData);
}

// The fades are unscaled: a popup may have to show while a match stands still.
void GenericPopupView::Show() {
    canvasGroup->alpha = 0;
    _fade = canvasGroup->FadeTo(1, FadeSeconds).SetUnscaled();
}

void GenericPopupView::Hide(Action onCompletion) {
    // A fade-in that is still running is stopped first, or two tweens would drive the same alpha.
    // The object is switched off only at the end of the fade-out, so it stays visible until then.
    _fade.Kill();
    _fade = canvasGroup->FadeTo(0, FadeSeconds)
                .AppendCallback([this] { Owner().SetActive(false); })
                .OnComplete(std::move(onCompletion))
                .SetUnscaled();
}

void GenericPopupView::SetupCommon(const GenericPopupStyle& style, const Action& onClose, bool hasTwoButtons) {
    // An empty onClose makes the popup uncloseable: backdrop and closeButton stop responding, and
    // the buttons run their actions without raising OnActionTaken.
    _isCloseable = onClose != nullptr;
    for (const Ref<Ui::Button>& button : {backdrop, closeButton}) {
        button->SetInteractable(_isCloseable);
        BindChoice(*button, onClose);
    }
    titleContainer->SetActive(!style.title.empty());
    titleText->SetValue(style.title);
    messageText->SetValue(style.text);
    oneButtonContainer->SetActive(!hasTwoButtons);
    twoButtonContainer->SetActive(hasTwoButtons);
}

void GenericPopupView::SetupButton(Ui::Button& button, Ui::Text& label, const GenericPopupButtonData& data) {
    // A colour value beyond the five sprites throws here, before the label or the click handler is
    // changed.
    button.background->sprite = buttonColors.at(static_cast<size_t>(data.buttonColor));
    label.SetValue(data.text);
    BindChoice(button, data.action);
}

void GenericPopupView::BindChoice(Ui::Button& button, Action action) {
    // Setting up again replaces the earlier handler; without the removal one click would run both
    // the old and the new action.
    button.OnClick.Remove(this);
    button.OnClick.Add(this, [this, action = std::move(action)] {
        // In a closeable popup the first click sets _actionTaken and later ones return, so a
        // double tap during the fade-out acts once. In an uncloseable popup the flag is not
        // touched, and every click runs the action.
        if (_isCloseable && std::exchange(_actionTaken, true)) return;
        if (action) action();
        // The flag is read again after the action, so an action that calls SetCloseable decides
        // whether this click closes the popup.
        if (_isCloseable) OnActionTaken();
    });
}

}  // namespace Aerovant::Views::GenericPopup

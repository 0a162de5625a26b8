/*
 * Collects a new name and shows what the change costs. Input, submit and close are passed on as
 * events, so that the price, the message and the moment to hide are decided by the caller.
 */
#include "menus/profile/change_name_view.h"

namespace Aerovant::Views::inline Profile {
namespace {

constexpr float ShowSeconds = 0.5f;
constexpr float HideSeconds = 1;

}  // namespace

void ChangeNameView::Enabled() {
    inputField->OnValueChanged.Add(WhileEnabled(), [this](const std::string& text) { OnInputChanged(text); });
    // The text is read at the click, so the event carries what the field holds at that moment.
    submitButton->OnClick.Add(WhileEnabled(), [this] { OnSubmit(InputText()); });
    backdrop->OnClick.Add(WhileEnabled(), [this] { OnClose(); });
    closeButton->OnClick.Add(WhileEnabled(), [this] { HandleClose(); });
}

void ChangeNameView::Show(int64_t changePrice, bool canChangeForFree) {
    inputField->SetFocused(true);
    SetSubmitButtonText(changePrice, canChangeForFree);
    canvasGroup->alpha = 0;
    canvasGroup->isInteractable = true;
    _fade = canvasGroup->FadeTo(1, ShowSeconds);
}

void ChangeNameView::SetSubmitButtonText(int64_t changePrice, bool canChangeForFree) const {
    // The price is written even when the change is free; its section is simply hidden then.
    // Exactly one of the two labels is active.
    payText->SetValue(std::to_string(changePrice));
    paySection->SetActive(!canChangeForFree);
    submitText->SetActive(canChangeForFree);
}

void ChangeNameView::Hide(Action onCompletion) {
    // Stops a fade-in that is still running, which would work against the fade-out.
    _fade.Kill();
    canvasGroup->isInteractable = false;  // what it does is done: no second submit while it fades
    _fade = canvasGroup->FadeTo(0, HideSeconds)
                .AppendCallback([this] { Owner().SetActive(false); })
                .OnComplete(std::move(onCompletion));
}

void ChangeNameView::SetMessage(const std::string& message, Color color) const {
    messageText->color = color;
    messageText->SetValue(message);
}

}  // namespace Aerovant::Views::inline Profile

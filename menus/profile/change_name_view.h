#pragma once

#include "app/framework/view_controller.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui.h"

namespace Aerovant::Views::inline Profile {

/// The name popup: one line to type the new name into, a message under it, and a button that says what the change
/// costs.
class ChangeNameView : public Framework::RegularView {
public:
    void Enabled() override;

    bool CanSubmit() const { return submitButton->IsInteractable(); }
    void SetCanSubmit(bool canSubmit) const { submitButton->SetInteractable(canSubmit); }
    const std::string& InputText() const { return inputField->Value(); }
    void SetInputText(std::string text) const { inputField->SetValue(std::move(text)); }

    /// Fades in, with the keyboard on the input.
    void Show(int64_t changePrice, bool canChangeForFree);
    void SetSubmitButtonText(int64_t changePrice, bool canChangeForFree) const;
    void SetErrorMessage(const std::string& message) const { SetMessage(message, ErrorColor); }
    void SetInfoMessage(const std::string& message) const { SetMessage(message, InfoColor); }
    /// Fades out and deactivates the view, then runs `onCompletion`.
    void Hide(Action onCompletion);
    void HandleClose() { OnClose(); }

    Event<const std::string&> OnSubmit;
    Event<> OnClose;
    Event<const std::string&> OnInputChanged;

    Ref<Ui::Group> canvasGroup;
    Ref<Ui::TextInput> inputField;
    Ref<Ui::Button> submitButton;
    Ref<Ui::Text> messageText;
    Ref<Object> submitText;  ///< shown for a free change
    Ref<Ui::Text> payText;
    Ref<Object> paySection;  ///< shown for a paid change
    Ref<Ui::Button> backdrop;
    Ref<Ui::Button> closeButton;
    Color ErrorColor;
    Color InfoColor;

private:
    void SetMessage(const std::string& message, Color color) const;

    Tween _fade;
};

}  // namespace Aerovant::Views::inline Profile

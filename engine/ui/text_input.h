#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace Engine::Ui {

/// One line that the player types. A tap gives it the keyboard.
class TextInput : public Widget, public IPressHandler {
public:
    void Created() override;
    void Update() override;
    void Disabled() override { SetFocused(false); }

    const std::string& Value() const { return _value; }
    /// Raises `OnValueChanged` when it differs, and puts the caret at the end.
    void SetValue(std::string value);

    void SetFocused(bool focused);

    void PointerDown(const Pointer&) override { SetFocused(true); }

    Event<const std::string&> OnValueChanged;
    Event<> OnSubmit;

    Ref<Text> label;          ///< aligned left
    Ref<Object> placeholder;  ///< shown while there is no text
    Ref<Rectangle> caret;     ///< a child of the label, anchored at its left edge

private:
    void Edit();
    void Change(std::string value, size_t caretOffset);
    size_t Neighbour(int direction) const;
    void ShowCaret() const;

    std::string _value;
    size_t _caretOffset = 0;  // in bytes
    double _lastEditTime = 0;
    bool _isFocused = false;
};

}  // namespace Engine::Ui

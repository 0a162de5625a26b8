/*
 * Edits one line of text. Edit turns the keys of a frame into calls of Change, the one place that
 * sets the value and the caret offset, updates the label and the placeholder and tells the
 * listeners. The offset counts bytes but moves by whole characters through Neighbour, and
 * ShowCaret translates it into a position among the label's marks.
 */
#include "engine/ui/text_input.h"

#include "engine/core/input.h"
#include "engine/core/time.h"

namespace Engine::Ui {
namespace {

bool StartsCharacter(char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx. In "é", C3 A9, the first byte starts a
    // character and the second does not.
    return (byte & 0xC0) != 0x80;
}

}  // namespace

void TextInput::Created() {
    GetRectangle().isHitTarget = true;
    ShowCaret();
}

void TextInput::Update() {
    if (_isFocused) Edit();
    ShowCaret();
}

void TextInput::SetValue(std::string value) {
    const size_t end = value.size();
    Change(std::move(value), end);
}

void TextInput::SetFocused(bool focused) {
    // Acts on a change alone, so disabling a field without focus does not take the keyboard from
    // another one.
    if (std::exchange(_isFocused, focused) != focused) Input::Get().wantsText = focused;
    _lastEditTime = Time::Unscaled();
}

void TextInput::Edit() {
    const Input& input = Input::Get();
    const auto erase = [this](size_t from, size_t to) { Change(std::string(_value).erase(from, to - from), from); };
    if (input.WasTyped(Key::Backspace)) erase(Neighbour(-1), _caretOffset);
    if (input.WasTyped(Key::Delete)) erase(_caretOffset, Neighbour(1));
    if (input.WasTyped(Key::Left)) Change(_value, Neighbour(-1));
    if (input.WasTyped(Key::Right)) Change(_value, Neighbour(1));
    if (input.WasTyped(Key::Home)) Change(_value, 0);
    if (input.WasTyped(Key::End)) Change(_value, _value.size());
    if (const std::string& typed = input.TypedText(); !typed.empty()) {
        Change(std::string(_value).insert(_caretOffset, typed), _caretOffset + typed.size());
    }
    // Comes last, so that a handler sees the text typed in the same frame.
    if (input.WasPressed(Key::Enter)) OnSubmit();
}

void TextInput::Change(std::string value, size_t caretOffset) {
    _caretOffset = caretOffset;
    _lastEditTime = Time::Unscaled();
    // The caret has been moved by now, which is all that the arrow keys need. Stopping here also
    // ends the recursion when a handler sets a corrected text that is already in place.
    if (value == _value) return;
    _value = value;
    label->SetPlainValue(_value);
    if (placeholder) placeholder->SetActive(_value.empty());
    OnValueChanged(value);  // the copy, since a handler may correct the text
}

size_t TextInput::Neighbour(int direction) const {
    size_t offset = _caretOffset;
    if (offset == (direction < 0 ? 0 : _value.size())) return offset;
    do {
        offset += direction;
    } while (offset > 0 && offset < _value.size() && !StartsCharacter(_value[offset]));
    return offset;
}

void TextInput::ShowCaret() const {
    if (!caret) return;
    // The bool becomes an alpha of 1 or 0: visible for 0.55 of each second, counted from the last
    // edit so that the caret shows while typing.
    caret->tint.a = _isFocused && std::fmod(Time::Unscaled() - _lastEditTime, 1) < 0.55;
    const auto& marks = label->LayoutFor(label->GetRectangle().Size()).Marks();
    const size_t before =
        std::min<size_t>(std::count_if(_value.begin(), _value.begin() + _caretOffset, StartsCharacter), marks.size());
    // Marks are unscaled, and FittedScale belongs to the latest LayoutFor, so the call above has
    // to come first.
    caret->position.x = before == 0 ? 0 : (marks[before - 1].pen.x + marks[before - 1].advance) * label->FittedScale();
}

}  // namespace Engine::Ui

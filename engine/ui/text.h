#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_layout.h"

namespace Engine::Ui {

/// Shows a text. One that is too large for its rectangle shrinks until it fits, so nothing is ever cut off.
class Text : public Graphic, public IArranger {
public:
    explicit Text(std::string value = {}, const TextStyle& style = {});

    const std::string& Value() const { return _value; }
    /// With tags, see `TextLayout::Shape`.
    void SetValue(std::string_view value) { Assign(value, true); }
    /// Shown as it is: for names and whatever else a player wrote.
    void SetPlainValue(std::string_view value) { Assign(value, false); }
    /// Makes a player's words safe to put inside a text with tags.
    static std::string Escape(std::string_view plain);

    void SetStyle(const TextStyle& style);

    /// The lines as they are shown in a rectangle of that size, before `FittedScale` is applied.
    const TextLayout& LayoutFor(Vec2 room);
    float FittedScale() const { return _fittedScale; }

    void Arrange() override;
    void Paint(Painter& painter, const Surface& surface) override;

    /// The rectangle takes the text's size on these axes, instead of the text shrinking.
    bool fitsWidth = false;
    bool fitsHeight = false;

private:
    void Assign(std::string_view value, bool isRich);

    std::string _value;
    TextStyle _style;
    bool _isRich = true;
    bool _isShaped = false;
    TextLayout _layout;
    Vec2 _flowedRoom;
    float _fittedScale = 1;
};

}  // namespace Engine::Ui

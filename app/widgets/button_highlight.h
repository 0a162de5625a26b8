#pragma once

#include "engine/ui/ui.h"

namespace Aerovant {

/// The tutorial's mark on a button, with a label and a moving arrow when there is something to say.
class ButtonHighlight : public Component {
public:
    void Setup(const std::string& text) const {
        highlightText->Owner().SetActive(!text.empty());
        highlightMovingArrow->Owner().SetActive(!text.empty());
        highlightText->SetValue(text);
    }

    void SetActive(bool active) const { Owner().SetActive(active); }

    Ref<Ui::Text> highlightText;
    Ref<Ui::Image> highlightMovingArrow;
};

}  // namespace Aerovant

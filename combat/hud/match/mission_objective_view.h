#pragma once

#include "engine/ui/ui.h"

namespace Aerovant::Gameplay::inline Hud {

/// A caption that says what the player's side has to do.
class MissionObjectiveView : public Component {
public:
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    void SetText(std::string_view value) { text->SetValue(value); }

    Ref<Ui::Text> text;
};

}  // namespace Aerovant::Gameplay::inline Hud

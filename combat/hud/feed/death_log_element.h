#pragma once

#include "engine/ui/ui.h"

namespace Aerovant::Gameplay::inline Hud {

/// One row of the kill feed: who, with what, whom.
class DeathLogElement : public Component {
public:
    void Show();
    /// Done when the row has faded out.
    Task<> Hide();

    void ShowAgent() { agentText->Owner().SetActive(true); }
    void HideAgent() { agentText->Owner().SetActive(false); }
    void SetAgent(std::string_view text, Color color) { SetName(*agentText, text, color); }
    void SetTarget(std::string_view text, Color color) { SetName(*targetText, text, color); }
    void SetImage(Ui::Sprite sprite) { image->sprite = sprite; }

    Ref<Ui::Text> agentText;
    Ref<Ui::Text> targetText;
    Ref<Ui::Image> image;
    Ref<Ui::Group> canvasGroup;

private:
    static void SetName(Ui::Text& label, std::string_view name, Color color);
};

}  // namespace Aerovant::Gameplay::inline Hud

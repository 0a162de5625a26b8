#pragma once

#include "app/data/definitions/purchasable_data.h"
#include "engine/ui/ui.h"

namespace Aerovant::Gameplay::inline Hud {

/// Shown while the player's jet is down: who did it, how long the wait is, and the price of not waiting.
class RespawnView : public Component {
public:
    void Enabled() override;
    void Update() override;

    void Setup(const Metagame::Product& product);
    /// An empty name hides the line.
    void SetDeathCause(std::string_view name);
    void SetTimer(float value) { _timer = value; }
    void Show(bool instantRespawnEnabled);
    void Hide() { Owner().SetActive(false); }

    Event<> OnInstantRespawnClick;

    Ref<Ui::Text> timerText;
    Ref<Ui::Text> deathCause;
    Ref<Ui::Button> instantRespawn;
    Ref<Ui::Image> instantRespawnCurrency;
    Ref<Ui::Text> instantRespawnPrice;
    Ui::Sprite hardIcon;
    Ui::Sprite softIcon;

private:
    void ShowTimer();

    float _timer = 0;
};

}  // namespace Aerovant::Gameplay::inline Hud

#pragma once

#include "engine/ui/ui.h"

namespace Aerovant::Gameplay::inline Hud {

/// One jet of a roster. It is dimmed, with a countdown, while its jet waits to respawn.
class PlayerJetIcon : public Component {
public:
    void Created() override { SetJetIconEnabled(true); }
    void Update() override;

    void SetJetIconEnabled(bool enabled);
    /// Dims the icon and starts the countdown.
    void SetCountdown(float seconds);
    void SetTimer(float seconds) { _timer = seconds; }

    Ref<Ui::Image> JetIcon;
    Ref<Ui::Group> jetCanvasGroup;
    Ref<Ui::Text> timerLabel;

private:
    std::optional<float> _timer;
};

/// The icons of one team's jets.
class UiTeamContainer : public Component {
public:
    void SetColor(Color color);
    void SetNumberOfPlayers(int count);

    std::vector<Ref<PlayerJetIcon>> PlayerJetIcons;
};

}  // namespace Aerovant::Gameplay::inline Hud

/*
 * Holds the widgets of a score row and a separate switch for its objectives cell. The row stores
 * no numbers: each setter takes a new total, not an increment, and overwrites the text.
 */
#pragma once

#include "engine/ui/ui.h"

namespace Aerovant::Gameplay::inline Hud {

/// One jet's row of the score table.
class ScorePlayerInfo : public Component {
public:
    void Init();
    void SetKills(int kills) { killsText->SetValue(std::to_string(kills)); }
    void SetDeaths(int deaths) { deathsText->SetValue(std::to_string(deaths)); }
    void SetObjectives(int objectives) { objectivesText->SetValue(std::to_string(objectives)); }
    void SetLives(int lives) { livesText->SetValue(std::to_string(lives)); }
    void SetPlayerInfo(bool isLocalPlayer, std::string_view name, Ui::Sprite flagSprite, Ui::Sprite rankSprite);
    // Independent of the local player's highlight, so switching one leaves the other as it was.
    void SetKillerHighlight(bool enable) { killerHighlight->SetActive(enable); }

    // The label is where the row keeps the name, so this gives back what SetPlayerInfo last wrote
    // there.
    const std::string& PlayerName() const { return playerName->Value(); }

    Ref<Ui::Text> livesText;
    Ref<Ui::Image> flag;
    Ref<Ui::Image> rankIcon;
    Ref<Ui::Text> playerName;
    Ref<Ui::Text> objectivesText;
    Ref<Ui::Text> killsText;
    Ref<Ui::Text> deathsText;
    Ref<Object> localPlayerHighlight;
    Ref<Object> killerHighlight;
};

/// Hides a row's objectives cell, which only attackers have a use for.
class ScoreColumnHider : public Component {
public:
    void SetColumnVisibility(bool visible) { column->SetActive(visible); }

    Ref<Object> column;
};

}  // namespace Aerovant::Gameplay::inline Hud

/*
 * Resets a row's counters and writes its player's identity; Init leaves the lives text alone, so a
 * new row also needs a call to SetLives.
 */
#include "combat/hud/score/score_player_info.h"

namespace Aerovant::Gameplay::inline Hud {

void ScorePlayerInfo::Init() {
    SetKills(0);
    SetDeaths(0);
    SetObjectives(0);
}

void ScorePlayerInfo::SetPlayerInfo(bool isLocalPlayer, std::string_view name, Ui::Sprite flagSprite,
                                    Ui::Sprite rankSprite) {
    localPlayerHighlight->SetActive(isLocalPlayer);
    playerName->SetPlainValue(name);
    flag->sprite = flagSprite;
    rankIcon->sprite = rankSprite;
}

}  // namespace Aerovant::Gameplay::inline Hud

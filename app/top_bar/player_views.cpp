/*
 * Restarts the fade of the player's name and fills in the rank badge.
 */
#include "app/top_bar/player_views.h"

namespace Aerovant::Views::inline Hangar {

void PlayerNameView::Show() {
    // An earlier fade still running would go on changing the alpha set below.
    _fade.Kill();
    canvasGroup->alpha = 0;
    _fade = canvasGroup->FadeTo(1, 1);
    Owner().SetActive(true);
}

void PlayerRankView::Setup(const Metagame::Rank& rank, float fill) const {
    icon->sprite = rank.Sprite();
    // A rank without a sprite hides the image.
    icon->SetEnabled(static_cast<bool>(icon->sprite));
    text->SetPlainValue(rank.AbbreviationDisplay());
    xpFill->Owner().SetLocalScale({fill, 1, 1});
}

}  // namespace Aerovant::Views::inline Hangar

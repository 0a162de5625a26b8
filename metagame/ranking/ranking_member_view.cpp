/*
 * Formats a row's position as an English ordinal and its score with a "pt" suffix, then hands both
 * strings to the row's text elements.
 */
#include "metagame/ranking/ranking_member_view.h"

namespace Aerovant::Metagame::inline Ranking {
namespace {

const char* OrdinalSuffix(int32_t number) {
    // The tens digit decides first: 112 leaves 12, then 1, and gives "112th", while 121 leaves 2
    // and goes on to "121st".
    if (number % 100 / 10 == 1) return "th";
    switch (number % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

}  // namespace

void RankingMemberView::SetPosition(int32_t position) {
    positionText->SetValue(fmt::format("{}{}", position, OrdinalSuffix(position)));
}

void RankingMemberView::SetScore(int32_t score) {
    scoreText->SetValue(fmt::format("{}pt", score));
}

}  // namespace Aerovant::Metagame::inline Ranking

/*
 * Holds a row's three text elements and fills each through its own setter.
 */
#pragma once

#include "engine/core/core.h"
#include "engine/ui/text.h"

namespace Aerovant::Metagame::inline Ranking {

/// One row of the leaderboard.
class RankingMemberView : public Component {
public:
    void SetPosition(int32_t position);
    void SetName(std::string_view name) { nameText->SetPlainValue(name); }
    void SetScore(int32_t score);

    // The setters use these without a null check, so all three must be assigned first.
    Ref<Ui::Text> positionText;
    Ref<Ui::Text> nameText;
    Ref<Ui::Text> scoreText;
};

}  // namespace Aerovant::Metagame::inline Ranking

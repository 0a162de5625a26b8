/*
 * Finds ranks on the ladder by experience or by their neighbours, and supplies a rank's label and
 * badge.
 */
#include "app/data/definitions/rank_data.h"

#include "engine/core/resources.h"

namespace Aerovant::Metagame::inline Data {

std::string Rank::AbbreviationDisplay() const {
    return fmt::format("{} ({})", Abbreviation, GradeNumber);
}

Ui::Sprite Rank::Sprite() const {
    const Ui::Sprite* const badge = Resources::Get().Load<Ui::Sprite>("Ranks/" + Abbreviation);
    return badge ? *badge : Ui::Sprite();
}

const Rank* RankData::GetByXp(int64_t xp) const {
    // The binary search needs ascending XpNeeded. With thresholds 0, 100 and 300, 100 xp finds 300
    // and steps back to 100; xp below the first threshold gives null.
    const auto above = std::ranges::upper_bound(Ranks(), xp, {}, &Rank::XpNeeded);
    return above == Ranks().begin() ? nullptr : &*std::prev(above);
}

const Rank* RankData::GetNext(const Rank* rank) const {
    const std::span<const Rank> later = RanksAfter(rank);
    return later.empty() ? nullptr : &later.front();
}

const Rank* RankData::GetNextMajor(const Rank* rank) const {
    const std::span<const Rank> later = RanksAfter(rank);
    const auto major = std::ranges::find_if(later, &Rank::Major);
    return major == later.end() ? nullptr : &*major;
}

const Rank* RankData::GetPrevMajor(const Rank* rank) const {
    const Rank* major = nullptr;
    for (const Rank& step : Ranks()) {
        // Testing Major before the break lets `rank` itself be the result.
        if (step.Major) major = &step;
        if (rank && step.Id == rank->Id) break;
    }
    return major;
}

std::span<const Rank> RankData::RanksAfter(const Rank* rank) const {
    const auto found = rank ? std::ranges::find(Ranks(), rank->Id, &Rank::Id) : Ranks().end();
    // A null or unknown rank gives an empty span, which GetNext and GetNextMajor turn into null;
    // the end is never stepped past.
    return {found == Ranks().end() ? found : std::next(found), Ranks().end()};
}

}  // namespace Aerovant::Metagame::inline Data

#pragma once

#include "app/data/remote_config/remote_configurable_data.h"
#include "engine/ui/sprite.h"

namespace Aerovant::Metagame::inline Data {

struct Rank {
    std::string Id;
    std::string Name;
    std::string Abbreviation;
    int16_t GradeNumber = 0;
    int64_t XpNeeded = 0;
    bool Major = false;
    int32_t HardCurrencyReward = 0;
    int32_t SoftCurrencyReward = 0;
    JSON_FIELDS(Id, Name, Abbreviation, GradeNumber, XpNeeded, Major, HardCurrencyReward, SoftCurrencyReward)

    std::string AbbreviationDisplay() const;
    /// The badge, which the grades of one abbreviation share; empty when the game has none.
    Ui::Sprite Sprite() const;
};

/// The ladder of ranks, by ascending experience. Each lookup gives null when there is no such rank.
class RankData : public RemoteConfigurableData<std::vector<Rank>> {
public:
    const std::vector<Rank>& Ranks() const { return RemoteConfig(); }

    const Rank* GetByXp(int64_t xp) const;
    const Rank* GetNext(const Rank* rank) const;
    const Rank* GetNextMajor(const Rank* rank) const;
    /// The last major rank up to and including `rank`, or the last of all when `rank` is not on the ladder.
    const Rank* GetPrevMajor(const Rank* rank) const;

private:
    std::span<const Rank> RanksAfter(const Rank* rank) const;
};

}  // namespace Aerovant::Metagame::inline Data

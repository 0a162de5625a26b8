/*
 * Answers questions about the loaded tables by walking them in order: ranks must rise by XpNeeded,
 * and skip tiers must fall by TimeSec.
 */
#include "backend/rules/definitions.h"

#include <cmath>

namespace Backend {

const Rank* Definitions::RankAt(int64_t xp) const {
    // Finds the first rank that needs more than xp; the one before it is held. With ranks at 0 and
    // 100, 99 gives the first and 100 the second.
    const auto above = std::ranges::upper_bound(ranks, xp, {}, &Rank::XpNeeded);
    return above == ranks.begin() ? nullptr : &*std::prev(above);
}

int64_t Definitions::SkipPrice(int64_t remainingSeconds) const {
    float price = 0;  // single precision, to round as the game does
    for (const SkipTier& tier : skipDeliveryCosts) {
        // Each tier charges for the seconds above its TimeSec and leaves the rest to later ones.
        // With tiers of 60 s at 0.5 and 0 s at 1, 100 seconds cost 40 * 0.5 + 60 * 1 = 80.
        if (tier.TimeSec >= remainingSeconds) continue;
        price += tier.CostSeconds * static_cast<float>(remainingSeconds - tier.TimeSec);
        remainingSeconds = tier.TimeSec;
    }
    return static_cast<int64_t>(std::ceil(price));
}

}  // namespace Backend

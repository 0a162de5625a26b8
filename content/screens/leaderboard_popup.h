/*
 * Declares the builder that turns an object into the leaderboard popup.
 */
#pragma once

#include "engine/core/core.h"

namespace Aerovant::Content {

void BuildRankingView(Object& root);

}  // namespace Aerovant::Content

#pragma once

namespace Aerovant::Content {

/// Makes each badge in content/sprites/ranks the resource "Ranks/" and its abbreviation.
void RegisterRankBadges();

}  // namespace Aerovant::Content

/*
 * Registers a sprite for each file in the badge folder, loading it at once and naming it after the
 * file without its extension.
 */
#include "content/catalogues/rank_badges.h"

#include "engine/core/core.h"
#include "engine/core/resources.h"
#include "engine/ui/sprite.h"

namespace Aerovant::Content {

void RegisterRankBadges() {
    for (const auto& entry : std::filesystem::directory_iterator(ContentFiles::Path("sprites/ranks"))) {
        const Ui::Sprite badge = Ui::Sprite::FromFile(entry.path());
        Resources::Get().Register("Ranks/" + entry.path().stem().string(), [badge] { return badge; });
    }
}

}  // namespace Aerovant::Content

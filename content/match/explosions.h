#pragma once

#include <vector>

#include "engine/core/core.h"

namespace Aerovant::Content {

enum class WreckSize { Small, Large };

std::vector<Template> ExplosionTemplates();
void BuildWreck(Object& root, WreckSize size);
/// One of each explosion, played out of sight when the scene starts.
void BuildExplosionWarmUp(Object& root);

}  // namespace Aerovant::Content

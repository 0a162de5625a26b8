#pragma once

#include "engine/core/core.h"
#include "engine/graphics/mesh.h"

namespace Aerovant::Content {

/// Draws a model from ahead and above, as large as fits, on a clear ground. The pixels are those of a
/// `Ui::Sprite::Drawing`. It needs no renderer.
std::vector<glm::u8vec4> DrawPortrait(const Mesh& mesh, glm::ivec2 size);

}  // namespace Aerovant::Content

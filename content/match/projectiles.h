#pragma once

#include "engine/core/core.h"

namespace Aerovant::Content {

void BuildBullet(Object& root);
void BuildRemoteBullet(Object& root);

// Missiles are inactive until their shooter has filled them in.
void BuildMissile(Object& root);
void BuildRemoteMissile(Object& root);

}  // namespace Aerovant::Content

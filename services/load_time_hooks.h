#pragma once

namespace Orlo {

/// Has the current world start the dispatcher before its first scene loads, and every other module after it. One that
/// fails is logged, and the rest start all the same.
void InstallLoadTimeHooks();

}  // namespace Orlo

#pragma once

#include "netlib/demo/sync_startup_hud.h"

namespace Aerovant::Content {

/// Builds the replication library's demo in the active scene, and registers its template and remote calls. The
/// start-up screen that it returns still needs its port and hosts.
SyncKit::SyncStartupHUD& BuildSyncDemo();

}  // namespace Aerovant::Content

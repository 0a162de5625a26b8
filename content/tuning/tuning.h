#pragma once

#include "app/data/remote_config/remote_config_collection.h"

namespace Aerovant::Content {

/// The world's tuning assets. Templates point their components at these.
RemoteConfigCollection& Tuning();

}  // namespace Aerovant::Content

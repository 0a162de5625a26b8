#pragma once

#include "app/data/catalogues/flag_collection.h"

namespace Aerovant::Content {

/// The default flag and that of every country, each region in the order of the names.
Core::FlagCollection& Flags();

}  // namespace Aerovant::Content

#pragma once

#include "engine/core/core.h"
#include "netlib/scheme/scheme.h"

namespace Aerovant::Networking {

using SchemeSerialization::Bytes;
using SchemeSerialization::ByteView;
using SchemeSerialization::Scheme;

}  // namespace Aerovant::Networking

/*
 * Picks the suffix that ModuleData::Load tries first; with the empty one, that first try is
 * already the plain name.
 */
#include "services/core/module_data.h"

#include "platform/plugins/plugin.h"

namespace Orlo {

const char* ModuleData::PlatformSuffix() {
    switch (Platform::Plugins::Get().platform) {
        case Platform::RuntimePlatform::Android: return "_Android";
        case Platform::RuntimePlatform::Ios: return "_iOS";
        default: return "";
    }
}

}  // namespace Orlo

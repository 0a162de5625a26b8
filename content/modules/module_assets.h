#pragma once

namespace Aerovant::Content {

/// Registers the service modules' settings, the build description and the test store's catalogue. Addresses,
/// credentials and certificates come from the world's `ClientSettings`, as they stand when an asset is first used.
void RegisterModuleAssets();

}  // namespace Aerovant::Content

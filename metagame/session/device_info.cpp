/*
 * Fetches the device's values from the platform and services modules, and takes a snapshot of them
 * through the same interface. The snapshot can stand in wherever a retriever is expected.
 */
#include "metagame/session/device_info.h"

#include "platform/product.h"
#include "services/core/device_info.h"
#include "services/core/region.h"

namespace Brakken::MetagameBase {

std::string DeviceInfoRetriever::BundleId() const {
    return Platform::Product::Identifier();
}
std::string DeviceInfoRetriever::DeviceType() const {
    return Orlo::DeviceInfo::Model();
}
std::string DeviceInfoRetriever::OSVersion() const {
    return Orlo::DeviceInfo::SystemVersion();
}
std::string DeviceInfoRetriever::Region() const {
    return Orlo::Region::Id();
}
std::string DeviceInfoRetriever::Language() const {
    return Orlo::Region::Locale();
}

// Calls each getter once and keeps no reference to `source`, which may therefore end as soon as
// the constructor returns.
DeviceInfo::DeviceInfo(const IDeviceInfoRetriever& source)
    : fiu(source.FIU()),
      bundleId(source.BundleId()),
      deviceType(source.DeviceType()),
      osVersion(source.OSVersion()),
      region(source.Region()),
      language(source.Language()),
      adId(source.AdId()) {}

}  // namespace Brakken::MetagameBase

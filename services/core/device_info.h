#pragma once

#include <string>

namespace Orlo {

/// What the core plug-in says of the device, asked once. Without the plug-in all is empty or 0.
class DeviceInfo {
public:
    static const std::string& Model();
    static const std::string& SystemVersion();
    static int SystemSdkInt();
};

}  // namespace Orlo

#pragma once

#include <string>

namespace Backend {

/// The address by which others reach a server that listens on `listen`: itself, or for "0.0.0.0" this
/// machine's address on its network.
std::string ReachableAddress(const std::string& listen);

[[noreturn]] void FailToListen(const std::string& address, int port);

/// Lets the process hold as many connections as the system allows it.
void RaiseDescriptorLimit();

}  // namespace Backend

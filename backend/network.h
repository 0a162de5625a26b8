#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_set>

namespace Backend {

/// The address by which others reach a server that listens on `listen`: itself, or for "0.0.0.0" this
/// machine's address on its network.
std::string ReachableAddress(const std::string& listen);

[[noreturn]] void FailToListen(const std::string& address, int port);

/// The data folder of the backend that holds one of the socket `inodes`, known by the lock that a running backend keeps
/// open in it. `processes` is laid out as /proc is: a folder for each process, with a folder `fd` of its descriptors.
std::optional<std::filesystem::path> BackendHolding(const std::unordered_set<uint64_t>& inodes,
                                                    const std::filesystem::path& processes = "/proc");

/// Lets the process hold as many connections as the system allows it.
void RaiseDescriptorLimit();

}  // namespace Backend

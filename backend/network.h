#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_set>

namespace Backend {

/// The address by which others reach a server that listens on `listen`: itself, or for "0.0.0.0" this
/// machine's address on its network.
std::string ReachableAddress(const std::string& listen);

/// The protocol of a port: a TCP one and a UDP one of the same number are two ports.
enum class Protocol { Tcp, Udp };

/// Why a TCP server cannot listen on `address:port` now, as a socket set up like the servers' own finds: no error if
/// it can. For a library that gives no reason when it cannot listen.
std::error_code WhyCannotListen(const std::string& address, int port);

/// Ends a start with one line that says why it cannot listen on `address:port` over `protocol`, from the system's
/// `error`, and what to do. No error means that nothing keeps it from the port any more.
[[noreturn]] void FailToListen(const std::string& address, int port, Protocol protocol, std::error_code error);

/// The data folder of the backend that holds one of the socket `inodes`, known by the lock that a running backend keeps
/// open in it; never this process, which is not the other backend that has a port.
std::optional<std::filesystem::path> BackendHolding(const std::unordered_set<uint64_t>& inodes);

/// Lets the process hold as many connections as the system allows it.
void RaiseDescriptorLimit();

}  // namespace Backend

#pragma once

#include <string>

namespace Testing {

/// The ports that tests take, above the default ports of a game's backend and its rooms (3250 to 3260) and below the
/// range from which the system hands out ports by itself. `FreePort` gives them out from below `FirstBackendPort`,
/// and `LocalBackend` in blocks from there on, so that neither gives out a port of the other.
inline constexpr int FirstTestPort = 12'000;
inline constexpr int FirstBackendPort = 20'000;
inline constexpr int EndOfTestPorts = 32'000;

/// The first of `count` ports in a row that are free for both TCP and UDP. No other test, in this process or another,
/// is given them while this process lives.
int FreePort(int count = 1);

/// Whether no socket has the port, for TCP or for UDP, on any address.
bool IsFreePort(int port);

/// An IPv4 address that is not this machine's, so that a socket cannot be bound to it: one of those kept for
/// documentation, which a machine may still have, as a test network's may.
std::string AddressNotOnThisMachine();

}  // namespace Testing

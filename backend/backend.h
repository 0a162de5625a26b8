#pragma once

#include "backend/options.h"

namespace Backend {

/// Starts every service, writes the clients' settings file, and serves until SIGINT, SIGTERM or SIGHUP. What keeps it
/// from starting is thrown, with a message that says what to do.
void Run(const Options& options);

}  // namespace Backend

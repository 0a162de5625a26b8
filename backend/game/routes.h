#pragma once

#include "backend/game/router.h"
#include "backend/rules/configuration.h"
#include "backend/storage/accounts.h"

namespace Backend {

/// Creating an account, logging in and downloading the configuration.
void AddLoginRoutes(Router& router, Sessions& sessions, Accounts& accounts, const Configuration& configuration);

/// Everything that changes the logged-in player.
void AddPlayerRoutes(Router& router, Accounts& accounts, const Options& options);

}  // namespace Backend

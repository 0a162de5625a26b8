#pragma once

#include <stdexcept>

#include "engine/core/json.h"
#include "engine/core/task.h"
#include "metagame/session/metagame_error.h"

// The two steps of a login. An error of the server is the task's result; one of a hook or a file fails the task.

namespace Brakken::Authentication {

/// The credentials of an account.
struct Player {
    std::string Id;
    std::string SecurityToken;
    JSON_FIELDS(Id, SecurityToken)
};

/// The stored credentials are there but cannot be read, so there is nothing to log in with until the player mends
/// the file or gives the account up.
/// The stored credentials give no account: their file is damaged, or cannot be read just now and may well be sound.
class UnreadableCredentials : public std::runtime_error {
public:
    UnreadableCredentials(const std::string& reason, bool damaged) : runtime_error(reason), damaged(damaged) {}

    bool damaged;
};

class IMetagameAuthenticationClient {
public:
    virtual ~IMetagameAuthenticationClient() = default;

    /// Logs in with the stored credentials, which have to exist; `UnreadableCredentials` when they cannot be read. The
    /// outcome holds them even with an error.
    virtual Engine::Task<MetagameBase::Outcome<Player>> Authenticate() = 0;
    /// Makes an account, logs in to it and stores its credentials in place of any others.
    virtual Engine::Task<MetagameBase::Outcome<Player>> Create() = 0;
};

}  // namespace Brakken::Authentication

namespace Brakken::Configuration::inline Interface {

class IMetagameConfigurationClient {
public:
    virtual ~IMetagameConfigurationClient() = default;

    /// Downloads the configurations that differ from the stored copies, then runs the hooks.
    virtual Engine::Task<MetagameBase::MaybeError> GetConfigs(std::string accountId, std::string securityToken) = 0;
};

}  // namespace Brakken::Configuration::inline Interface

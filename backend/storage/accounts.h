#pragma once

#include <functional>

#include "backend/rules/player.h"
#include "backend/storage/database.h"

namespace Backend {

/// The stored players. Each call is one transaction, committed when it returns; any thread may call.
///
/// `Create` and `Update` leave it to the caller to sync the database before anyone is told of the change.
class Accounts {
public:
    using Change = std::function<void(Player&)>;

    struct Credentials {
        std::string id;
        std::string token;
    };

    Accounts(Database& database, const Definitions& definitions);

    /// The token is known only to the caller: what is stored is its hash.
    Credentials Create(const Change& setUp);
    /// Refuses an unknown id and a wrong token alike.
    void Verify(const Credentials& credentials);

    void Read(const std::string& id, const std::function<void(const Player&)>& read);
    /// Nothing is stored when `change` throws.
    void Update(const std::string& id, const Change& change);
    /// Grants a store purchase. False, and nothing granted, for an order that was redeemed before.
    bool Redeem(const std::string& id, const std::string& orderId, const std::string& productId);

private:
    void Update(Transaction& transaction, const std::string& id, const Change& change) const;

    Database& _database;
    const Definitions& _definitions;
};

}  // namespace Backend

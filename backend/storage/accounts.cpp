/*
 * Stores each account as one JSON text under its id, and each redeemed order as a receipt. Reading
 * and updating share one path: open a transaction, load the account, wrap it in a `Player` at the
 * current time and run the callback. An update then writes the whole account back. An exception on
 * the way skips the commit, and the transaction's destructor rolls back.
 */
#include "backend/storage/accounts.h"

#include "backend/crypto.h"
#include "backend/rules/refusal.h"

namespace Backend {
namespace {

namespace Json = Engine::Json;

constexpr char UnknownAccount[] = "Unknown account or wrong token";

Account Load(Transaction& transaction, const std::string& id) {
    const auto rows = transaction.Run("SELECT state FROM accounts WHERE id = ?", id);
    Require(!rows.empty(), Codes::NotLoggedIn, UnknownAccount);
    return Json::Parse<Account>(rows[0][0]);
}

}  // namespace

Accounts::Accounts(Database& database, const Definitions& definitions)
    : _database(database), _definitions(definitions) {
    Transaction transaction(_database);
    transaction.Run("CREATE TABLE IF NOT EXISTS accounts (id TEXT PRIMARY KEY, state TEXT NOT NULL)");
    transaction.Run(
        "CREATE TABLE IF NOT EXISTS receipts (order_id TEXT PRIMARY KEY, account TEXT NOT NULL, product TEXT NOT "
        "NULL)");
    // Tables of the same names from elsewhere are refused here, before anything is written to them.
    transaction.Run("SELECT id, state FROM accounts LIMIT 0");
    // Preparing the statement checks that the columns exist, and LIMIT 0 keeps it from reading any
    // row.
    transaction.Run("SELECT order_id, account, product FROM receipts LIMIT 0");
    transaction.Commit();
}

Accounts::Credentials Accounts::Create(const Change& setUp) {
    const Credentials credentials{.id = Crypto::RandomText(12), .token = Crypto::RandomText(32)};
    Account account{.id = credentials.id, .tokenHash = Crypto::Sha256(credentials.token)};
    Player player(account, _definitions, Now());
    // Runs before the transaction opens, so a refusal here never takes the database lock.
    setUp(player);

    Transaction transaction(_database);
    transaction.Run("INSERT INTO accounts (id, state) VALUES (?, ?)", account.id, Json::ToText(account));
    transaction.CommitWithoutSync();
    return credentials;
}

void Accounts::Verify(const Credentials& credentials) {
    Read(credentials.id, [&](const Player& player) {
        Require(Crypto::SecretsMatch(player.State().tokenHash, Crypto::Sha256(credentials.token)), Codes::NotLoggedIn,
                UnknownAccount);
    });
}

// The callback runs while the database's non-recursive mutex is held, so it must not call
// `Accounts` again. Fuel gained by constructing the player stays in this copy.
void Accounts::Read(const std::string& id, const std::function<void(const Player&)>& read) {
    Transaction transaction(_database);
    Account account = Load(transaction, id);
    read(Player(account, _definitions, Now()));
}

void Accounts::Update(const std::string& id, const Change& change) {
    Transaction transaction(_database);
    Update(transaction, id, change);
    transaction.CommitWithoutSync();
}

bool Accounts::Redeem(const std::string& id, const std::string& orderId, const std::string& productId) {
    Transaction transaction(_database);
    // The lock is held from this check to the commit, so two calls with the same order cannot both
    // pass.
    if (!transaction.Run("SELECT 1 FROM receipts WHERE order_id = ?", orderId).empty()) return false;
    Update(transaction, id, [&](Player& player) { player.GrantIap(productId); });
    transaction.Run("INSERT INTO receipts (order_id, account, product) VALUES (?, ?, ?)", orderId, id, productId);
    // Syncs, unlike `Update`, so true means that grant and receipt are both on the disk.
    transaction.Commit();
    return true;
}

// Leaves the commit to the caller, which lets `Redeem` add its receipt to the same transaction.
void Accounts::Update(Transaction& transaction, const std::string& id, const Change& change) const {
    Account account = Load(transaction, id);
    Player player(account, _definitions, Now());
    change(player);
    transaction.Run("UPDATE accounts SET state = ? WHERE id = ?", Json::ToText(account), id);
}

}  // namespace Backend

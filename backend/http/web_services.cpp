/*
 * Puts the leaderboards, the clock, the remote configuration and store receipts behind two HTTP
 * servers. The constructor registers the handlers, which are free functions bound to the shared
 * stores, and then starts both servers. `Describe` reports the ports actually bound, so its
 * settings are right even when the system chose them. Handlers signal bad input by throwing, which
 * the server turns into a 400.
 */
#include "backend/http/web_services.h"

#include <fmt/format.h>

#include "backend/rules/refusal.h"
#include "engine/core/resources.h"
#include "platform/stand_ins/store_receipt.h"
#include "platform/text.h"

namespace Backend {
namespace {

namespace Json = Engine::Json;
using Request = HttpServer::Request;
using Response = HttpServer::Response;

// Both credentials share this name and differ only in the password.
constexpr char Username[] = "aero-vant";
constexpr int MaxPageSize = 1000;
constexpr size_t MaxOrderIdSize = 128;

struct TopReply {
    std::vector<Leaderboards::Member> members;
    JSON_FIELDS(members)
};

// Optional, so that a missing score can be told from a score of 0.
struct Submission {
    std::optional<int> score;
    JSON_FIELDS(score)
};

Response GetTop(Leaderboards& leaderboards, const Request& request) {
    const auto given = request.query.find("pageSize");
    // No `pageSize` means 20. Text that is not an integer becomes 0, which the range check then
    // refuses along with 1001.
    const int64_t pageSize =
        given == request.query.end() ? 20 : Platform::Text::ParseInteger(given->second).value_or(0);
    Require(pageSize >= 1 && pageSize <= MaxPageSize, Codes::Malformed, "pageSize is out of range");
    // Cannot throw or overflow: the route's pattern admits only 1 to 99999.
    const int page = std::stoi(request.captures[1]);
    return {.body = Json::ToText(TopReply{leaderboards.Top(request.captures[0], page, static_cast<int>(pageSize))})};
}

Response PutScore(Leaderboards& leaderboards, const Request& request) {
    const auto submission = Json::Parse<Submission>(request.body);
    Require(submission.score.has_value(), Codes::Malformed, "The score is missing");
    // The captures are the board and the two halves of the member, in the order of the pattern.
    leaderboards.Submit(request.captures[0], request.captures[1], request.captures[2], *submission.score);
    return {};
}

Response GetTime(const Request&) {
    return {200, std::to_string(Now() / 1000), "text/plain"};
}

Response PostReceipt(Accounts& accounts, const Request& request) {
    auto receipt = Json::Parse<Platform::StoreReceipt>(request.body);
    // The id's length is limited before it reaches the accounts: 128 bytes pass, 129 do not.
    Require(!receipt.orderId.empty() && receipt.orderId.size() <= MaxOrderIdSize, Codes::Malformed, "Not an order id");
    // A `Redeem` that returns false answers 409, so the sender can tell it from malformed input,
    // which gets 400.
    return {accounts.Redeem(receipt.payload["playerId"], receipt.orderId, receipt.productId) ? 200 : 409};
}

}  // namespace

WebServices::WebServices(const Options& options, const Secrets& secrets, Accounts& accounts, Leaderboards& leaderboards)
    : _leaderboardCredential{Username, secrets.leaderboardPassword},
      _servicesCredential{Username, secrets.servicesPassword},
      _certificate(secrets.certificate),
      _secure(Platform::TlsIdentity{secrets.certificate, secrets.privateKey}) {
    using enum HttpServer::Method;
    // The prefix of both leaderboard routes, and the source of capture 0.
    const std::string board = R"(/l/([\w-]{1,64}))";
    _plain.On(Get, board + R"(/top/([1-9]\d{0,4}))", _leaderboardCredential,
              std::bind_front(GetTop, std::ref(leaderboards)));
    // The first part cannot hold a colon, so the split is at the first one: "a:b:c" gives "a" and
    // "b:c". The second part may be empty and may hold line breaks, which a plain dot would not
    // match.
    _plain.On(Put, board + R"(/members/([^:]{1,64}):([\s\S]{0,64})/score)", _leaderboardCredential,
              std::bind_front(PutScore, std::ref(leaderboards)));
    _plain.On(Get, "/time", HttpServer::NoCredential, GetTime);

    // Read once, so a change to the file shows only after a restart.
    const Response remoteConfig{.body = Engine::ContentFiles::Read("remote_config.json")};
    _secure.On(Get, "/config", _servicesCredential, [remoteConfig](const Request&) { return remoteConfig; });
    _secure.On(Post, "/receipts", _servicesCredential, std::bind_front(PostReceipt, std::ref(accounts)));

    // Starting comes last because a server takes no routes once it runs. If the second start
    // throws, the first server's destructor stops its thread.
    _plain.Start(options.listen, options.HttpPort());
    _secure.Start(options.listen, options.HttpsPort());
}

void WebServices::Describe(const std::string& host, Platform::ClientSettings& settings) const {
    settings.leaderboard = {host, static_cast<uint16_t>(_plain.Port()), _leaderboardCredential.username,
                            _leaderboardCredential.password};
    settings.time.url = fmt::format("http://{}:{}/time", host, _plain.Port());
    // The client also gets the certificate that `_secure` presents, to check the server against.
    settings.remoteConfig = {fmt::format("https://{}:{}", host, _secure.Port()),
                             _servicesCredential.username,
                             _servicesCredential.password,
                             {_certificate}};
    // Receipts are served by the same server, under the same credential.
    settings.store = settings.remoteConfig;
}

}  // namespace Backend

#include "engine/core/files.h"
#include "platform/certificate.h"
#include "platform/client_settings.h"
#include "platform/http.h"
#include "platform/stand_ins/store_receipt.h"
#include "tests/support/local_backend.h"
#include "tests/support/wire/game_connection.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Platform;

class Pin final : public Http::CertificateHandler {
public:
    explicit Pin(const std::string& pem) : _key(Certificate::Parse(pem).value().publicKey) {}

    bool ValidateCertificate(std::string_view data) const override {
        const Certificate offered = Certificate::Parse(data).value();
        return offered.publicKey == _key && offered.subjectCommonName != offered.issuerCommonName;
    }

private:
    std::string _key;
};

class WebServicesTest : public WorldTest {
protected:
    Http::Response Send(Http::Request request, const auto& account) {
        request.SetBasicAuthentication(account.username, account.password);
        const Task<Http::Response> task = Http::Send(std::move(request));
        EXPECT_TRUE(WaitUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    Http::Response Board(const std::string& method, const std::string& path, const std::string& body = "") {
        const auto& board = settings.leaderboard;
        return Send({fmt::format("http://{}:{}/l/{}", board.host, board.port, path), method, {}, body}, board);
    }

    Http::Response Secure(const ClientSettings::PinnedService& service, const std::string& path,
                          const std::string& body = "") {
        return Send({.url = service.url + path,
                     .method = body.empty() ? "GET" : "POST",
                     .body = body,
                     .certificateHandler = std::make_shared<Pin>(service.certificates.at(0))},
                    service);
    }

    LocalBackend backend{{.tuning = R"({"new_player": {"HardCurrency": 0}, "purchasables": {"Iaps": {"pack": [
        {"Quantity": 80, "Selector": "currency", "Currency": {"Type": "hard"}},
        {"Quantity": 5, "Selector": "paint", "Currency": {"Type": "hard"}}]}}})"}};
    ClientSettings settings = ClientSettings::Load(backend.SettingsFile());
};

TEST_F(WebServicesTest, ABoardRanksEachPlayerOnceUnderTheLatestName) {
    EXPECT_EQ(Board("PUT", "monday/members/p1:Ann/score", R"({"score":10})").status, 200);
    EXPECT_EQ(Board("PUT", "monday/members/p2:B%2Fo%20b'/score", R"({"score":20})").status, 200);
    EXPECT_EQ(Board("PUT", "monday/members/p1:Anna/score", R"({"score":30})").status, 200);
    EXPECT_EQ(Board("PUT", "monday/members/p3:Cy/score", R"({"score":"many"})").status, 400);
    EXPECT_EQ(Board("PUT", "monday/members/p3:Cy/score", fmt::format("{:20000}", R"({"score":1})")).status, 413);

    EXPECT_EQ(
        Board("GET", "monday/top/1?pageSize=100").body,
        R"({"members":[{"publicID":"p1:Anna","rank":1,"score":30},{"publicID":"p2:B/o b'","rank":2,"score":20}]})");
    EXPECT_EQ(Board("GET", "monday/top/2?pageSize=1").body,
              R"({"members":[{"publicID":"p2:B/o b'","rank":2,"score":20}]})");
    EXPECT_EQ(Board("GET", "tuesday/top/1?pageSize=100").body, R"({"members":[]})");

    settings.leaderboard.password += "x";
    EXPECT_EQ(Board("GET", "monday/top/1?pageSize=100").status, 401);
    EXPECT_EQ(Board("PUT", "monday/members/p1:Ann/score", R"({"score":0})").status, 401);
}

TEST_F(WebServicesTest, TheSettingsFileOpensTimeAndRemoteConfigurationAndOutlivesARestart) {
    using std::filesystem::perms;
    EXPECT_EQ(status(backend.SettingsFile()).permissions(), perms::owner_read | perms::owner_write);
    const auto file = Files::Read(backend.SettingsFile());
    backend.Restart();
    EXPECT_EQ(Files::Read(backend.SettingsFile()), file);

    const int64_t before = std::time(nullptr);
    const int64_t told = std::stoll(Send({settings.time.url}, ClientSettings::Leaderboard()).body);
    EXPECT_THAT(told, testing::AllOf(testing::Ge(before), testing::Le(std::time(nullptr) + 1)));

    EXPECT_THAT(Secure(settings.remoteConfig, "/config?region=FR").body, testing::HasSubstr("OrloABTests"));
    settings.remoteConfig.password = settings.leaderboard.password;
    EXPECT_EQ(Secure(settings.remoteConfig, "/config").status, 401);
}

TEST_F(WebServicesTest, AReceiptReachesTheAccountExactlyOnce) {
    const Credentials ann = GameConnection(backend.Port()).CreateAccount();
    const Credentials bob = GameConnection(backend.Port()).CreateAccount();
    const auto redeem = [&](const std::string& order, const std::string& product, const std::string& player) {
        const StoreReceipt receipt{order, product, "token", {{"playerId", player}}};
        return Secure(settings.store, "/receipts", Json::ToText(receipt)).status;
    };

    EXPECT_EQ(redeem("order", "no.such.pack", ann.id), 400);
    EXPECT_EQ(redeem("order", "pack", "nobody"), 400);
    EXPECT_EQ(redeem("", "pack", ann.id), 400);
    EXPECT_EQ(redeem("order", "pack", ann.id), 200);
    backend.Restart();
    EXPECT_EQ(redeem("order", "pack", ann.id), 409);
    EXPECT_EQ(redeem("order", "pack", bob.id), 409);

    EXPECT_EQ(GameConnection(backend.Port()).LogIn(ann).playerhardcurrency(), 80);
    EXPECT_EQ(GameConnection(backend.Port()).LogIn(bob).playerhardcurrency(), 0);
}

}  // namespace
}  // namespace Testing

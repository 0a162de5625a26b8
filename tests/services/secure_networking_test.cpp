/*
 * Checks how SecureNetworking builds a request, and that it talks only to a server whose
 * certificate is pinned. The first test looks at built requests without sending them. The others
 * fetch from a loopback server, whose list of requests shows what really arrived, and read the log
 * and the monitoring journal for what was reported.
 */
#include "services/secure_networking/secure_networking.h"

#include <regex>

#include "tests/services/modules_test.h"
#include "tests/services/trusted_clock.h"
#include "tests/services/web_server.h"

namespace Testing {
namespace {

using Orlo::NameValueCollection;
using Orlo::Modules::SecureNetworking;
using testing::HasSubstr;
using namespace std::chrono_literals;

class SecureNetworkingTest : public ModulesTest {
protected:
    // Turns the callback into a return value by running the world until the promise is resolved.
    // The callback's copy of the promise shares its state with the local one. An empty result
    // means that no response came; an exception from Get() passes through.
    static std::optional<SecureNetworking::Response> Fetch(const std::string& url) {
        const Promise<std::optional<SecureNetworking::Response>> answer;
        SecureNetworking::Get(url, "/config", "user", "hunter2", [answer](const auto& got) { answer.Resolve(got); });
        EXPECT_TRUE(WaitUntil([&] { return answer.GetTask().IsDone(); }));
        return answer.GetTask().Result();
    }
};

TEST_F(SecureNetworkingTest, BuildsTheAddressAndTheHeaders) {
    const auto address = [](const char* url, const char* path, std::optional<NameValueCollection> query = {}) {
        return SecureNetworking::CreateRequest(url, path, "GET", "", "", "", query, {}).url;
    };
    // One slash joins the two parts however many they bring. Here "//config/" loses its last slash
    // as well, while "config/" below keeps it.
    EXPECT_EQ(address("h", "//config/"), "h/config");
    EXPECT_EQ(address("h/", "config/"), "h/config/");
    EXPECT_EQ(address("h", "/", NameValueCollection()), "h/?");
    // Both values of `a[x]` move to the place of the first, and `c` is left out because it is
    // empty. The é becomes its two UTF-8 bytes, and the tilde stays as it is.
    EXPECT_EQ(address("h", "c", NameValueCollection{{"a[x]", "1"}, {"b", "é ~&"}, {"c", ""}, {"a[x]", "2"}}),
              "h/c?a%5Bx%5D=1&a%5Bx%5D=2&b=%C3%A9%20~%26");
    // A user name with an empty password adds no Authorization header.
    EXPECT_THAT(SecureNetworking::CreateRequest("h", "c", "GET", "user", "", "", {}, {{"X", "1"}}).headers,
                testing::ElementsAre(testing::Key("Content-Type"), testing::Pair("X", "1")));
}

TEST_F(SecureNetworkingTest, APinnedKeyIsAccepted) {
    TrustDeviceClock();
    const Platform::TlsIdentity identity = NewServerIdentity();
    // Pinned under the second path, so the search for a matching key must not end at the first.
    RegisterText(SecureNetworking::CertificatesPaths[1], identity.certificate);
    WebServer server(identity);
    server.Answer(404, "gone", 300ms);

    const auto response = Fetch(server.Url());
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->StatusCode == 404 && response->DataAsText() == "gone" && !response->IsSuccess());
    EXPECT_EQ(server.Requests().at(0).authorization, "Basic dXNlcjpodW50ZXIy");
    std::smatch report;
    const std::string journal = JournalText("monitoring");
    ASSERT_TRUE(std::regex_search(journal, report,
                                  std::regex(R"re("statusCode":"404","duration":"(\d+)","contentLength":"4")re")));
    // The server holds its answer for 300 ms, so a duration in milliseconds cannot be shorter.
    EXPECT_THAT(std::stoi(report[1]), testing::AllOf(testing::Ge(300), testing::Lt(30'000)));
    // Neither the password nor the credentials as the header carries them may be written anywhere.
    for (const char* secret : {"hunter2", "dXNlcjpodW50ZXIy"}) {
        EXPECT_FALSE(log.Contains(secret));
        EXPECT_THAT(JournalText("monitoring"), Not(HasSubstr(secret)));
    }
}

TEST_F(SecureNetworkingTest, OtherServersNeverSeeTheRequest) {
    const Platform::TlsIdentity selfSigned = Platform::IssueCertificate("Server");
    RegisterText(SecureNetworking::CertificatesPaths[0], selfSigned.certificate);
    // Plain HTTP, a self-signed certificate that is refused although it is the pinned one, and an
    // issued certificate that is not pinned.
    const std::pair<std::optional<Platform::TlsIdentity>, const char*> cases[]{
        {std::nullopt, ""}, {selfSigned, "Self signed certificate"}, {NewServerIdentity(), "Unknown certificate"}};
    for (const auto& [identity, reason] : cases) {
        WebServer server(identity);
        EXPECT_FALSE(Fetch(server.Url()));
        // The connection is given up before the request goes out, so the credentials do not reach
        // the server.
        EXPECT_TRUE(server.Requests().empty());
        EXPECT_TRUE(log.Contains(reason));
    }
    EXPECT_THAT(JournalText("monitoring"), HasSubstr(R"("statusCode":"null")"));
}

TEST_F(SecureNetworkingTest, SendsNothingWithoutAPinnedKey) {
    // No certificate is registered in this test, so the call throws instead of giving an empty
    // response.
    EXPECT_THROW(Fetch("https://127.0.0.1:1"), std::runtime_error);
    EXPECT_THAT(JournalText("monitoring"), HasSubstr("SecureNetworking.noServerCertificates"));
}

}  // namespace
}  // namespace Testing

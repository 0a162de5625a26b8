/*
 * Reads and fills a daily leaderboard over HTTP. GetTop() and SubmitScore() both go through
 * Exchange(), which builds the address from the client settings and today's board, adds the
 * credentials and turns a failed request into an exception. The board's name is worked out anew
 * for each request from the device's UTC date, so a new day moves to a new board without a reset.
 */
#include "metagame/ranking/ranking_client.h"

#include "engine/core/json.h"
#include "platform/client_settings.h"
#include "platform/http.h"
#include "platform/text.h"

namespace Aerovant::Metagame::inline Ranking::RankingClient {
namespace {

namespace Http = Platform::Http;

struct OstrelMember {
    std::string publicID;  // "id:name"
    int32_t rank = 0;
    int32_t score = 0;
    JSON_FIELDS(publicID, rank, score)
};

struct GetTopResponse {
    // Optional, so that a reply without this member can be told from an empty board.
    std::optional<std::vector<OstrelMember>> members;
    JSON_FIELDS(members)
};

struct SubmitScoreRequest {
    int32_t score = 0;
    JSON_FIELDS(score)
};

std::string DigitsOf(std::chrono::year_month_day date) {
    // Padding keeps the width fixed: month 3 and day 7 give "0307".
    return fmt::format("{:04}{:02}{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

/// The body of the answer to a request below today's board.
Task<std::string> Exchange(std::string method, std::string path, std::string body) {
    Http::Request request{.url = BuildUri("/l/" + Leaderboard() + path), .method = method, .body = body};
    AddAuthorizationHeader(request);
    const auto sending = Http::Send(std::move(request));
    const Http::Response response = co_await sending;
    if (response.IsNetworkError() || response.IsHttpError()) throw std::runtime_error(response.error);
    co_return response.body;
}

}  // namespace

std::string Leaderboard() {
    const auto today = std::chrono::floor<std::chrono::days>(Time::DeviceUtcNow());
    // The day is added before the conversion to a calendar date, so it rolls over the end of a
    // month or year.
    return fmt::format("daily-from{}to{}", DigitsOf(today), DigitsOf(today + std::chrono::days(1)));
}

std::string BuildUri(std::string_view path) {
    const auto& service = Platform::ClientSettings::Current().leaderboard;
    return fmt::format("http://{}:{}{}", service.host, service.port, path);
}

void AddAuthorizationHeader(Http::Request& request) {
    const auto& service = Platform::ClientSettings::Current().leaderboard;
    request.SetBasicAuthentication(service.username, service.password);
}

Task<std::vector<Member>> GetTop() {
    const auto exchange = Exchange("GET", "/top/1?pageSize=100", "");
    const std::string body = co_await exchange;
    const auto top = Json::Parse<GetTopResponse>(body);
    if (!top.members) throw Json::Error("The leaderboard's reply has no members");

    std::vector<Member> members;
    for (const OstrelMember& member : *top.members) {
        const auto pieces = Platform::Text::Split(member.publicID, ':');
        // The name is the second piece, as SubmitScore() puts the id first. An entry without a
        // colon is dropped, so the list may be shorter than the reply.
        if (pieces.size() >= 2) members.push_back({pieces[1], member.rank, member.score});
    }
    co_return members;
}

Task<> SubmitScore(std::string id, std::string name, int32_t score) {
    const auto exchange = Exchange("PUT", fmt::format("/members/{}:{}/score", Http::Escape(id), Http::Escape(name)),
                                   Json::ToText(SubmitScoreRequest{score}));
    // The reply's body is not needed, but a failed request throws here.
    co_await exchange;
}

}  // namespace Aerovant::Metagame::inline Ranking::RankingClient

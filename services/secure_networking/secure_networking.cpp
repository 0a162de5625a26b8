#include "services/secure_networking/secure_networking.h"

#include <fmt/format.h>

#include "services/core/module_data.h"
#include "services/monitoring/monitor.h"
#include "services/monitoring/stopwatch.h"
#include "services/secure_networking/custom_certificate_handler.h"

namespace Orlo::Modules {
namespace {

namespace Http = Platform::Http;

struct State {
    std::vector<Platform::Certificate> certificates;
    Monitor monitor{"SecureNetworking"};

    State() {
        for (const char* path : SecureNetworking::CertificatesPaths) {
            const auto* const file = Engine::Resources::Get().Load<TextAsset>(path);
            const auto certificate = file ? Platform::Certificate::Parse(file->text) : std::nullopt;
            if (certificate) certificates.push_back(*certificate);
        }
    }
};

std::string QueryText(const NameValueCollection& parameters) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : parameters.Pairs()) {
        if (!value.empty()) pairs.push_back(Http::Escape(name) + '=' + Http::Escape(value));
    }
    return fmt::format("?{}", fmt::join(pairs, "&"));
}

Engine::Task<> Exchange(Http::Request request, SecureNetworking::Callback callback) {
    const Stopwatch stopwatch;
    const Http::Response answer = co_await Http::Send(request);

    std::optional<SecureNetworking::Response> response;
    if (!answer.IsNetworkError()) response = {answer.status, answer.body};
    if (callback) callback(response);

    TextMap report{{"url", request.url},
                   {"method", request.method},
                   {"statusCode", response ? std::to_string(response->StatusCode) : "null"},
                   {"duration", stopwatch.MillisecondsText()}};
    if (response) report["contentLength"] = std::to_string(response->Data.size());
    Engine::WorldState<State>().monitor.LogEvent("request", report);
}

}  // namespace

void SecureNetworking::Get(const std::string& url, const std::string& path, const std::string& login,
                           const std::string& password, Callback callback,
                           const std::optional<NameValueCollection>& queryParameters,
                           const NameValueCollection& headers) {
    GetResponse(CreateRequest(url, path, "GET", login, password, "", queryParameters, headers), std::move(callback));
}

Http::Request SecureNetworking::CreateRequest(std::string url, std::string path, std::string method,
                                              const std::string& login, const std::string& password,
                                              std::string content,
                                              const std::optional<NameValueCollection>& queryParameters,
                                              const NameValueCollection& headers) {
    if (!url.ends_with('/')) url += '/';
    if (path.starts_with('/')) {
        path.erase(0, path.find_first_not_of('/'));
        path.erase(path.find_last_not_of('/') + 1);
    }
    if (queryParameters) path += QueryText(*queryParameters);

    Http::Request request{.url = url + path, .method = std::move(method), .body = std::move(content)};
    request.SetHeader("Content-Type", "application/json; charset=UTF-8");
    if (!login.empty() && !password.empty()) request.SetBasicAuthentication(login, password);
    for (const auto& [name, value] : headers.Pairs()) request.SetHeader(name, value);
    return request;
}

void SecureNetworking::GetResponse(Http::Request request, Callback callback) {
    const auto& state = Engine::WorldState<State>();
    if (state.certificates.empty()) {
        state.monitor.LogEvent("noServerCertificates");
        throw std::runtime_error("SecureNetwokring Exception: No server certificates found. Cannot verify server!");
    }
    request.certificateHandler = std::make_shared<CustomCertificateHandler>(state.certificates);
    Exchange(std::move(request), std::move(callback));
}

}  // namespace Orlo::Modules

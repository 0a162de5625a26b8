/*
 * Wraps the httplib server, plain or TLS, behind a small interface. A request first passes the
 * size check, then the library matches its path, then the handler made by `On` checks the
 * credential and calls the route through `Answer`, which maps exceptions to status codes. The
 * listener runs on a thread that `Start` creates and the destructor joins.
 */
#include "backend/http/http_server.h"

#include <httplib.h>
#include <openssl/pem.h>

#include "backend/crypto.h"
#include "backend/network.h"
#include "backend/rules/refusal.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Backend {
namespace {

constexpr size_t MaxBodySize = 8 << 10;
constexpr size_t MaxPathSize = 512;  // matching a regular expression takes stack for every character
// Requests are handled on this many threads at once for each server, so whatever the handlers
// share must stand concurrent calls.
constexpr size_t ThreadCount = 4;

std::unique_ptr<httplib::Server> MakeTlsServer(const Platform::TlsIdentity& identity) {
    const auto open = [](const std::string& pem) {
        return std::unique_ptr<BIO, decltype(&BIO_free)>(BIO_new_mem_buf(pem.c_str(), -1), BIO_free);
    };
    // The memory BIO does not copy the text and lives until the end of this statement, which is as
    // long as the parse needs it. Text that does not parse gives null, and `is_valid` below
    // reports it. The TLS context takes its own references, so freeing both objects on return does
    // no harm.
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(
        PEM_read_bio_X509(open(identity.certificate).get(), nullptr, nullptr, nullptr), X509_free);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_bio_PrivateKey(open(identity.privateKey).get(), nullptr, nullptr, nullptr), EVP_PKEY_free);

    auto server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    if (!server->is_valid()) throw std::runtime_error("The certificate is unusable: delete backend/secrets.json");
    return server;
}

/// The library caps only a body that announces its size, and only before it is unpacked.
bool IsBounded(const httplib::Request& request) {
    // A path of 512 characters passes and one of 513 does not; the query is not counted. A POST or
    // PUT has to announce its length even when its body is empty.
    return request.path.size() <= MaxPathSize && !request.has_header("Transfer-Encoding") &&
           !request.has_header("Content-Encoding") && (request.method == "GET" || request.has_header("Content-Length"));
}

HttpServer::Response Answer(const httplib::Request& request,
                            const std::function<HttpServer::Response(const HttpServer::Request&)>& handle) try {
    // The first match is the whole path, so it is skipped: a pattern with two groups gives exactly
    // two captures, numbered from 0.
    return handle({{std::next(request.matches.begin()), request.matches.end()}, request.params, request.body});
} catch (const Refusal& refusal) {
    return {400, refusal.what(), "text/plain"};
} catch (const Engine::Json::Error& error) {
    return {400, error.what(), "text/plain"};
} catch (const std::exception& fault) {
    // The cause goes to the log alone; the client sees 500 with the default body.
    Engine::Log::Error("An HTTP request failed: {}", fault.what());
    return {500};
}

}  // namespace

HttpServer::HttpServer(const std::optional<Platform::TlsIdentity>& identity)
    : _server(identity ? MakeTlsServer(*identity) : std::make_unique<httplib::Server>()) {
    // The library takes ownership of the pool and deletes it.
    _server->new_task_queue = [] { return new httplib::ThreadPool(ThreadCount); };
    _server->set_payload_max_length(MaxBodySize);
    _server->set_keep_alive_max_count(1);  // an idle connection would hold a thread
    _server->set_tcp_nodelay(true);
    // The library's default, SO_REUSEPORT, would share a port with another backend rather than fail.
    _server->set_socket_options([](socket_t socket) {
        // Lets a restarted backend bind again while old connections on the port are still closing.
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    _server->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        // This runs before any route is matched, so an overlong path never reaches a regular
        // expression.
        if (IsBounded(request)) return httplib::Server::HandlerResponse::Unhandled;
        response.status = 400;
        return httplib::Server::HandlerResponse::Handled;
    });
}

HttpServer::~HttpServer() {
    // Not joinable when `Start` never got as far as the thread. Otherwise the thread uses
    // `_server` and must end before the members go.
    if (!_thread.joinable()) return;
    _server->stop();
    _thread.join();
}

void HttpServer::On(Method method, const std::string& pattern, const std::optional<Credential>& basicAuthentication,
                    std::function<Response(const Request&)> handle) {
    std::optional<std::string> expected;
    if (const auto& credential = basicAuthentication) {
        // The whole header value is built once, and each request's header is compared with it. A
        // missing header reads as empty and does not match.
        expected = httplib::make_basic_authentication_header(credential->username, credential->password).second;
    }
    // Copies everything it uses, because it outlives this call.
    const httplib::Server::Handler handler = [=](const httplib::Request& request, httplib::Response& response) {
        const bool isAllowed = !expected || Crypto::SecretsMatch(*expected, request.get_header_value("Authorization"));
        const Response answer = isAllowed ? Answer(request, handle) : Response{401};
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
    };
    switch (method) {
        case Method::Get: _server->Get(pattern, handler); break;
        case Method::Post: _server->Post(pattern, handler); break;
        case Method::Put: _server->Put(pattern, handler); break;
    }
}

void HttpServer::Start(const std::string& address, int port) {
    // Both branches end in the real port, or -1 on failure: the library picks and returns a port
    // for `AnyPort`, but only says yes or no for a given one.
    _port = port == AnyPort ? _server->bind_to_any_port(address) : _server->bind_to_port(address, port) ? port : -1;
    // The library does not say why it could not, so a socket like its own asks the system.
    if (_port < 0) FailToListen(address, port, Protocol::Tcp, WhyCannotListen(address, port));
    // `listen_after_bind` blocks until `stop`, hence the thread. The port is already bound, so a
    // failure to bind shows up in the caller.
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();  // until then, `stop` would do nothing
}

}  // namespace Backend

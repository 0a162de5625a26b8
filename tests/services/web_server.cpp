/*
 * Runs an httplib server on a thread of its own, which records each GET or POST and replies with
 * the answer set last. The test's thread and the server's handlers share the answer and the list
 * of requests, both under one mutex. The constructor returns once the server is running, and the
 * destructor stops it before its thread is joined.
 */
#include "tests/services/web_server.h"

#include <csignal>

#include <httplib.h>

#include "engine/core/files.h"
#include "tests/support/temp_folder.h"

namespace Testing {

struct WebServer::Impl {
    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::mutex mutex;
    int status = 200;
    std::string body;
    std::chrono::milliseconds delay{};
    std::vector<Request> requests;
    // Declared last, so it is destroyed and joined first, while the server and the mutex that it
    // uses still exist.
    std::jthread thread;
};

WebServer::WebServer(const std::optional<Platform::TlsIdentity>& identity) : _impl(std::make_unique<Impl>()) {
    // Writing to a connection that the client has closed would otherwise end the whole test
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    if (identity) {
        const TempFolder folder;
        const std::filesystem::path file = folder.Path() / "server.pem";
        Engine::Files::WriteAtomically(file, identity->certificate + identity->privateKey);
        // One file holds both certificate and key, so it is named twice. It is read right here,
        // and the folder may go at the end of the block.
        _impl->server = std::make_unique<httplib::SSLServer>(file.c_str(), file.c_str());
    } else {
        _impl->server = std::make_unique<httplib::Server>();
    }

    const auto serve = [&impl = *_impl](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(impl.mutex);
        impl.requests.push_back({request.target, request.get_header_value("Authorization"), request.body});
        response.status = impl.status;
        response.body = impl.body;
        const auto delay = impl.delay;
        // Status, body and delay are copied by now. Sleeping under the lock would block Answer()
        // and Requests() for the whole delay.
        lock.unlock();
        std::this_thread::sleep_for(delay);  // a slow server, which no test waits on
    };
    httplib::Server& server = _impl->server->Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    // Binding here, before the thread starts, makes the chosen port known for the address.
    _impl->url =
        (identity ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(server.bind_to_any_port("127.0.0.1"));
    _impl->thread = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();  // before that it cannot be stopped
}

WebServer::~WebServer() {
    _impl->server->stop();
}

std::string WebServer::Url() const {
    return _impl->url;
}

void WebServer::Answer(int status, std::string body, std::chrono::milliseconds delay) {
    const std::lock_guard lock(_impl->mutex);
    _impl->status = status;
    _impl->body = std::move(body);
    _impl->delay = delay;
}

std::vector<WebServer::Request> WebServer::Requests() const {
    const std::lock_guard lock(_impl->mutex);
    return _impl->requests;
}

Platform::TlsIdentity NewServerIdentity() {
    const Platform::TlsIdentity authority = Platform::IssueCertificate("Authority");
    return Platform::IssueCertificate("Server", &authority);
}

}  // namespace Testing

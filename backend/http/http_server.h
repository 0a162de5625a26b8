#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/certificate.h"

namespace httplib {
class Server;
}

namespace Backend {

/// A small HTTP or HTTPS server on threads of its own. A `Refusal` or malformed JSON in a handler answers 400.
class HttpServer {
public:
    enum class Method { Get, Post, Put };

    struct Credential {
        std::string username;
        std::string password;
    };

    struct Request {
        std::vector<std::string> captures;  ///< the pattern's groups, percent-decoded
        std::multimap<std::string, std::string> query;
        std::string body;
    };

    struct Response {
        int status = 200;
        std::string body = "{}";
        const char* contentType = "application/json";
    };

    static constexpr std::nullopt_t NoCredential = std::nullopt;
    static constexpr int AnyPort = 0;

    /// With an identity it speaks HTTPS.
    explicit HttpServer(const std::optional<Platform::TlsIdentity>& identity = std::nullopt);
    ~HttpServer();

    /// `pattern` is a regular expression for the whole path. Add every route before `Start`.
    void On(Method method, const std::string& pattern, const std::optional<Credential>& basicAuthentication,
            std::function<Response(const Request&)> handle);

    void Start(const std::string& address, int port);
    int Port() const { return _port; }

private:
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
};

}  // namespace Backend

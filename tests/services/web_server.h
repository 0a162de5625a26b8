#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/certificate.h"

namespace Testing {

/// A real HTTP server on loopback, with TLS when it is given an identity. It gives every request the set answer.
class WebServer {
public:
    struct Request {
        std::string target;  ///< path and query, as sent
        std::string authorization;
        std::string body;
    };

    explicit WebServer(const std::optional<Platform::TlsIdentity>& identity = {});
    ~WebServer();

    std::string Url() const;
    /// Each answer leaves `delay` after its request came in.
    void Answer(int status, std::string body = "", std::chrono::milliseconds delay = {});
    std::vector<Request> Requests() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

/// A server's identity, issued by an authority of its own.
Platform::TlsIdentity NewServerIdentity();

}  // namespace Testing

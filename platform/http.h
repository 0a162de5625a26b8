#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/task.h"

namespace Platform::Http {

/// Decides whether to trust a server, in place of the system's authorities and the host name.
class CertificateHandler {
public:
    virtual ~CertificateHandler() = default;

    /// Runs on the HTTP thread during the handshake, before anything is sent, with the server's certificate as DER.
    virtual bool ValidateCertificate(std::string_view certificateData) const = 0;
};

struct Request {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::chrono::milliseconds timeout = std::chrono::seconds(15);  ///< for the whole exchange
    /// With one, the request goes over HTTPS or not at all.
    std::shared_ptr<const CertificateHandler> certificateHandler;

    /// Replaces a header of that name.
    void SetHeader(std::string name, std::string value);
    void SetBasicAuthentication(std::string_view username, std::string_view password);
};

struct Response {
    int status = 0;  ///< 0 when no whole answer arrived
    std::string body;
    std::string error;  ///< empty unless the network failed or the status is 400 or above

    bool IsNetworkError() const { return status == 0; }
    bool IsHttpError() const { return status >= 400; }
};

/// Returns at once. The task never fails: the response tells what went wrong. Redirects are not followed.
Engine::Task<Response> Send(Request request);

/// The same for a thread that has no world, and may block.
Response SendAndWait(Request request);

/// Percent-encodes everything but letters, digits and "-._~".
std::string Escape(std::string_view text);

}  // namespace Platform::Http

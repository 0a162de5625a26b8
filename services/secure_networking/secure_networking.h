#pragma once

#include <array>
#include <optional>

#include "platform/http.h"
#include "services/core/name_value_collection.h"

namespace Orlo::Modules {

/// HTTPS requests to servers whose keys are pinned. Each finished request is reported to monitoring.
class SecureNetworking {
public:
    /// The text resources that hold the pinned certificates, as PEM or DER: production, then test.
    static constexpr std::array CertificatesPaths{"Certificates/orlo.cer", "Certificates/orlo_test_ca.cer"};

    struct Response {
        int StatusCode = 0;
        std::string Data;

        bool IsSuccess() const { return (StatusCode >= 200 && StatusCode <= 299) || StatusCode == 304; }
        const std::string& DataAsText() const { return Data; }
    };

    /// Runs on the main thread, with nothing when no answer came.
    using Callback = std::function<void(const std::optional<Response>&)>;

    static void Get(const std::string& url, const std::string& path, const std::string& login,
                    const std::string& password, Callback callback,
                    const std::optional<NameValueCollection>& queryParameters = {},
                    const NameValueCollection& headers = {});

    /// Leaves out query pairs without a value, and the authorisation unless both of its halves are given.
    static Platform::Http::Request CreateRequest(std::string url, std::string path, std::string method,
                                                 const std::string& login, const std::string& password,
                                                 std::string content,
                                                 const std::optional<NameValueCollection>& queryParameters,
                                                 const NameValueCollection& headers);

    /// Throws, and sends nothing, when no certificate is pinned.
    static void GetResponse(Platform::Http::Request request, Callback callback);
};

}  // namespace Orlo::Modules

#pragma once

#include "platform/certificate.h"
#include "platform/http.h"

namespace Orlo::Modules {

/// Trusts a server whose public key is pinned, unless its certificate signs itself.
class CustomCertificateHandler final : public Platform::Http::CertificateHandler {
public:
    explicit CustomCertificateHandler(std::vector<Platform::Certificate> certificates)
        : _certificates(std::move(certificates)) {}

    bool ValidateCertificate(std::string_view certificateData) const override;

private:
    std::vector<Platform::Certificate> _certificates;
};

}  // namespace Orlo::Modules

#include "services/secure_networking/custom_certificate_handler.h"

#include "engine/core/log.h"

namespace Orlo::Modules {

bool CustomCertificateHandler::ValidateCertificate(std::string_view certificateData) const {
    const auto certificate = Platform::Certificate::Parse(certificateData);
    if (!certificate || !certificate->subjectCommonName || !certificate->issuerCommonName) return false;
    if (certificate->subjectCommonName == certificate->issuerCommonName) {
        Engine::Log::Info("SecureNetworking: Self signed certificate. Rejecting connection");
        return false;
    }
    if (certificate->SharesKeyWithAny(_certificates)) return true;
    Engine::Log::Info("SecureNetworking: Unknown certificate. Rejecting connection");
    return false;
}

}  // namespace Orlo::Modules

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Platform {

/// What pinning needs to know of an X.509 certificate.
struct Certificate {
    std::optional<std::string> subjectCommonName;
    std::optional<std::string> issuerCommonName;
    std::string publicKey;  ///< the key's bits, without its algorithm

    bool SharesKeyWithAny(std::span<const Certificate> others) const;

    /// From PEM or DER; nothing when it is neither.
    static std::optional<Certificate> Parse(std::string_view data);
};

/// A certificate with its private key, both as PEM.
struct TlsIdentity {
    std::string certificate;
    std::string privateKey;
};

/// Makes a new key and certifies it for twenty years. Without an issuer the certificate signs itself.
TlsIdentity IssueCertificate(const std::string& commonName, const TlsIdentity* issuer = nullptr);

}  // namespace Platform

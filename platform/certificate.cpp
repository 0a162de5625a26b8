#include "platform/certificate.h"

#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace Platform {
namespace {

template <auto Free>
using Deleter = std::integral_constant<decltype(Free), Free>;
using Buffer = std::unique_ptr<BIO, Deleter<BIO_free>>;
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using X509Handle = std::unique_ptr<X509, Deleter<X509_free>>;

Buffer Reader(std::string_view data) {
    return Buffer(BIO_new_mem_buf(data.data(), static_cast<int>(data.size())));
}

std::string Written(auto write) {
    const Buffer buffer(BIO_new(BIO_s_mem()));
    write(buffer.get());
    char* data = nullptr;
    const long size = BIO_get_mem_data(buffer.get(), &data);
    return std::string(data, size);
}

X509Handle ReadCertificate(std::string_view data) {
    if (data.empty()) return nullptr;
    // DER first: a server's certificate could carry the PEM text of another in one of its fields.
    X509Handle certificate(d2i_X509_bio(Reader(data).get(), nullptr));
    if (!certificate && data.find("-----BEGIN") == data.find_first_not_of(" \r\n")) {
        certificate.reset(PEM_read_bio_X509(Reader(data).get(), nullptr, nullptr, nullptr));
    }
    ERR_clear_error();
    return certificate;
}

std::string BytesOf(const ASN1_STRING* text) {
    return std::string(reinterpret_cast<const char*>(ASN1_STRING_get0_data(text)), ASN1_STRING_length(text));
}

std::optional<std::string> CommonNameOf(const X509_NAME* name) {
    const int index = X509_NAME_get_index_by_NID(name, NID_commonName, -1);
    if (index < 0) return std::nullopt;
    return BytesOf(X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, index)));
}

}  // namespace

bool Certificate::SharesKeyWithAny(std::span<const Certificate> others) const {
    return std::ranges::count(others, publicKey, &Certificate::publicKey) > 0;
}

std::optional<Certificate> Certificate::Parse(std::string_view data) {
    const X509Handle certificate = ReadCertificate(data);
    if (!certificate) return std::nullopt;
    return Certificate{.subjectCommonName = CommonNameOf(X509_get_subject_name(certificate.get())),
                       .issuerCommonName = CommonNameOf(X509_get_issuer_name(certificate.get())),
                       .publicKey = BytesOf(X509_get0_pubkey_bitstr(certificate.get()))};
}

TlsIdentity IssueCertificate(const std::string& commonName, const TlsIdentity* issuer) {
    constexpr long Day = 24 * 60 * 60;
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const X509Handle handle(X509_new());
    const X509Handle issuerCertificate = issuer ? ReadCertificate(issuer->certificate) : nullptr;
    const Key issuerKey(issuer ? PEM_read_bio_PrivateKey(Reader(issuer->privateKey).get(), nullptr, nullptr, nullptr)
                               : nullptr);
    if (!key || (issuer && !(issuerCertificate && issuerKey))) throw std::runtime_error("Cannot make a certificate");

    X509* const certificate = handle.get();
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), std::random_device()() + uint64_t{1});
    X509_gmtime_adj(X509_getm_notBefore(certificate), -Day);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 20 * 365 * Day);
    X509_set_pubkey(certificate, key.get());
    X509_NAME_add_entry_by_NID(X509_get_subject_name(certificate), NID_commonName, MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    X509_set_issuer_name(certificate, X509_get_subject_name(issuer ? issuerCertificate.get() : certificate));
    if (!X509_sign(certificate, issuer ? issuerKey.get() : key.get(), EVP_sha256())) {
        throw std::runtime_error("Cannot sign a certificate");
    }
    return {Written([&](BIO* out) { PEM_write_bio_X509(out, certificate); }), Written([&](BIO* out) {
                PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
            })};
}

}  // namespace Platform

/*
 * Wraps OpenSSL's hashing, random bytes and constant-time comparison. Hashes and random texts
 * leave through ToHex, and failures of the library are thrown.
 */
#include "backend/crypto.h"

#include <span>
#include <vector>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Backend::Crypto {
namespace {

std::string ToHex(std::span<const unsigned char> bytes) {
    // Each byte takes two digits, so 10 becomes 0a and the text is always twice as long as the
    // bytes.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, kind, nullptr)) throw std::runtime_error("Cannot hash");
    return ToHex({digest, size});
}

}  // namespace

// The size counts bytes, not characters: 16 gives a text of 32.
std::string RandomText(size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("No random numbers");
    return ToHex(random);
}

std::string Sha1(std::string_view bytes) {
    return Digest(EVP_sha1(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

bool SecretsMatch(std::string_view a, std::string_view b) {
    // The lengths are compared first because CRYPTO_memcmp reads the same number of bytes from
    // both sides.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Backend::Crypto

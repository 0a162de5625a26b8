#include "platform/base64.h"

#include <openssl/evp.h>

namespace Platform::Base64 {
namespace {

int Convert(auto function, std::string_view from, std::string& to) {
    return function(reinterpret_cast<unsigned char*>(to.data()), reinterpret_cast<const unsigned char*>(from.data()),
                    static_cast<int>(from.size()));
}

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    Convert(EVP_EncodeBlock, bytes, text);
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    if (text.empty()) return "";
    const size_t padding = text.size() - std::min(text.find('='), text.size());
    if (text.size() % 4 != 0 || padding > 2 || (padding > 0 && text.back() != '=')) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (Convert(EVP_DecodeBlock, text, bytes) != std::ssize(bytes)) return std::nullopt;
    bytes.resize(bytes.size() - padding);  // OpenSSL decodes the padding as zeros
    return bytes;
}

}  // namespace Platform::Base64

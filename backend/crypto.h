#pragma once

#include <string>
#include <string_view>

/// Texts that come out of here are lower-case hexadecimal.
namespace Backend::Crypto {

/// From the system's secure generator.
std::string RandomText(size_t bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
/// Takes the same time wherever the two differ.
bool SecretsMatch(std::string_view a, std::string_view b);

}  // namespace Backend::Crypto

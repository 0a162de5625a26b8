#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Engine {

/// Hashes text from outside for a hash table: SipHash-1-3 under a key drawn once per process, so that nobody who
/// sends names can choose ones that share a bucket. The standard library's string hash has no key.
uint64_t KeyedHash(std::string_view text) noexcept;

/// The same under a given key, which tests and the per-process hash use.
uint64_t KeyedHash(std::string_view text, uint64_t key0, uint64_t key1) noexcept;

/// `KeyedHash` for a hash table of text. It takes any text, so that a table whose equality does too finds a key by a
/// `std::string_view` or a literal without a copy.
struct KeyedTextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const noexcept { return KeyedHash(text); }
};

}  // namespace Engine

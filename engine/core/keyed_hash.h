#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// Hashes text from outside for a hash table: SipHash-1-3 under a key drawn once per process, so that nobody who
/// sends names can choose ones that share a bucket. The standard library's string hash has no key.
uint64_t KeyedHash(std::string_view text) noexcept;

/// The same under a given key, which tests and the per-process hash use.
uint64_t KeyedHash(std::string_view text, uint64_t key0, uint64_t key1) noexcept;

}  // namespace Engine

#pragma once

#include <string>
#include <vector>

// Names that anyone can find to fill a hash table keyed by the standard library's string hash, which has no key.
namespace Testing {

/// Names in hex whose standard hash has its low 12 bits clear, so that they share a bucket of a table of up to 4096.
std::vector<std::string> NamesInOneStandardBucket(size_t count);

/// Names of one length that share the whole of the standard hash, so that no table size parts them. They are of 7-bit
/// characters, control characters among them, which JSON writes escaped.
std::vector<std::string> NamesOfOneStandardHash(size_t count);

}  // namespace Testing

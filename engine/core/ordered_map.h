#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include <tsl/ordered_map.h>

#include "engine/core/keyed_hash.h"

namespace Engine {

/// A map that keeps the order of insertion. Change a value through `[]`, `at` or the iterator's `value()`.
///
/// Text keys are hashed under the process's key: such maps are filled from server replies, remote configuration, files
/// and the wire, and with the standard hash anyone could send names that share one bucket and make each insertion
/// search all the others. A map whose other keys come from outside gives a keyed `Hash` of its own.
template <class Key, class Value,
          class Hash = std::conditional_t<std::is_same_v<Key, std::string>, KeyedTextHash, std::hash<Key>>>
using OrderedMap = tsl::ordered_map<Key, Value, Hash>;

}  // namespace Engine

#pragma once

#include <tsl/ordered_map.h>

namespace Engine {

/// A map that keeps the order of insertion. Change a value through `[]`, `at` or the iterator's `value()`.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

}  // namespace Engine

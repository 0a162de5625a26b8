#pragma once

#include <string>
#include <variant>

#include "engine/core/ordered_map.h"

namespace Orlo {

using TextMap = Engine::OrderedMap<std::string, std::string>;

/// A value that may be missing, or of any plain kind.
using AnyValue = std::variant<std::monostate, bool, int, int64_t, double, std::string>;
using ObjectMap = Engine::OrderedMap<std::string, AnyValue>;

/// Empty for a missing value; "True" or "False" for a flag.
std::string ToText(const AnyValue& value);
/// Leaves out the missing values.
TextMap ToTextMap(const ObjectMap& parameters);

namespace AndroidUtils {

/// The map as a plug-in takes it: without the entries whose key or value is empty.
TextMap HashMapFromDictionary(const TextMap& parameters);

}  // namespace AndroidUtils
}  // namespace Orlo

#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The type's name as the source writes it, without its namespaces.
std::string TypeName(const std::type_info& type);
/// The same with its namespaces.
std::string QualifiedTypeName(const std::type_info& type);

}  // namespace Engine

#pragma once

#include <string>

/// What the application calls itself.
namespace Platform::Product {

std::string Name();
std::string Identifier();
/// Such as "1.0.0".
std::string Version();
/// The version as one number that rises with every release.
int VersionCode();
bool IsDevelopmentBuild();

}  // namespace Platform::Product

/*
 * Declares the function that returns the table of view builders.
 */
#pragma once

#include "app/data/catalogues/view_bundle.h"

namespace Aerovant::Content {

Core::ViewBundle BuildViewBundle();

}  // namespace Aerovant::Content

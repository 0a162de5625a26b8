/*
 * Hands out the build's `PRODUCT_` macros through functions, so that callers need not include
 * `product_values.h` themselves.
 */
#include "platform/product.h"

#include <product_values.h>

namespace Platform::Product {

std::string Name() {
    return PRODUCT_NAME;
}

std::string Identifier() {
    return PRODUCT_IDENTIFIER;
}

std::string Version() {
    return PRODUCT_VERSION;
}

int VersionCode() {
    return PRODUCT_VERSION_CODE;
}

bool IsDevelopmentBuild() {
    return PRODUCT_IS_DEVELOPMENT;
}

}  // namespace Platform::Product

/*
 * Takes the first of three environment variables that holds text; one set to nothing counts as
 * unset.
 */
#include "platform/user_locale.h"

#include <cstdlib>

namespace Platform {

std::string UserLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* const value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "";
}

}  // namespace Platform

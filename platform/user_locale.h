#pragma once

#include <string>

namespace Platform {

/// The name of the user's locale, such as "pt_BR.UTF-8": the one that the phone's settings would give, which the
/// device information reports and numbers are written in. From LC_ALL, LC_MESSAGES or LANG, the first that is set;
/// empty when none is.
std::string UserLocaleName();

}  // namespace Platform

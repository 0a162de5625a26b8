#pragma once

#include "backend/rules/definitions.h"

namespace Backend {

/// The configuration that clients download, and the definitions read from those very bytes.
struct Configuration {
    static constexpr char Name[] = "aerovant";

    std::string text;
    std::string hash;
    Definitions definitions;

    /// Every file of `content/tuning` under its stem, changed by a JSON merge patch.
    static Configuration Load(std::string_view patch = "{}");
};

}  // namespace Backend

#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/async_operation.h"

namespace Engine {

/// The load of one bundle file, read in the background.
class AssetBundleRequest : public AsyncOperation {
public:
    static std::shared_ptr<AssetBundleRequest> Start(std::filesystem::path file);

    /// Once it is done; nothing, with an error in the log, when the file could not be read.
    std::optional<std::string> bytes;
};

}  // namespace Engine

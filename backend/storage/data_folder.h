#pragma once

#include <filesystem>
#include <string>

#include "engine/core/json.h"

namespace Backend {

/// What is made on the first start and kept, so that a settings file that was handed out stays good.
struct Secrets {
    std::string leaderboardPassword;
    std::string servicesPassword;
    std::string certificate;  ///< PEM
    std::string privateKey;   ///< PEM

    JSON_FIELDS(leaderboardPassword, servicesPassword, certificate, privateKey)
};

/// The backend's files, in a subfolder that only their owner can enter. One backend at a time can hold it.
class DataFolder {
public:
    explicit DataFolder(const std::filesystem::path& root);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    std::filesystem::path DatabaseFile() const { return _own / "players.sqlite"; }
    Secrets LoadOrMakeSecrets() const;

private:
    std::filesystem::path _own;
    int _lock = -1;
};

}  // namespace Backend

#include "backend/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "backend/crypto.h"
#include "engine/core/files.h"
#include "platform/certificate.h"

namespace Backend {

DataFolder::DataFolder(const std::filesystem::path& root) : _own(root / "backend") {
    std::error_code error;
    if (std::filesystem::create_directories(_own, error)) {
        std::filesystem::permissions(_own, std::filesystem::perms::owner_all);
    }

    // play.sh tries this lock to learn whether a backend is running.
    _lock = open((_own / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (_lock < 0) throw std::runtime_error("Cannot write to " + _own.string() + ": choose another --data-dir");
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0) {
        close(_lock);
        throw std::runtime_error("A backend is already running in " + root.string() +
                                 ": stop it, or choose another --data-dir");
    }
}

DataFolder::~DataFolder() {
    close(_lock);
}

Secrets DataFolder::LoadOrMakeSecrets() const {
    const std::filesystem::path file = _own / "secrets.json";
    const auto stored = Engine::Files::ReadStored<Secrets>(file, [](std::string_view text) {
        auto secrets = Engine::Json::Parse<Secrets>(text);
        if (secrets.leaderboardPassword.empty() || secrets.servicesPassword.empty()) {
            throw Engine::Json::Error("A password is missing");
        }
        return secrets;
    });
    using State = decltype(stored)::State;
    if (stored.state == State::Read) return *stored.value;
    // Secrets that exist but cannot be read now are not replaced: the clients hold their certificate.
    if (stored.state == State::Unreadable) throw std::runtime_error(stored.failure);
    if (stored.state == State::Damaged) {
        throw std::runtime_error(file.string() + " is damaged: delete it to have new secrets made");
    }

    // Clients reject a certificate that signs itself. They pin the server's key, so the authority's is not kept.
    const Platform::TlsIdentity authority = Platform::IssueCertificate("Aerovant local authority");
    const Platform::TlsIdentity server = Platform::IssueCertificate("Aerovant local services", &authority);
    const Secrets secrets{Crypto::RandomText(10), Crypto::RandomText(16), server.certificate, server.privateKey};
    Engine::Files::WriteAtomically(file, Engine::Json::ToText(secrets));
    return secrets;
}

}  // namespace Backend

#pragma once

#include "backend/http/http_server.h"
#include "backend/options.h"
#include "backend/storage/accounts.h"
#include "backend/storage/data_folder.h"
#include "backend/storage/leaderboards.h"
#include "platform/client_settings.h"

namespace Backend {

/// The leaderboard and the time source over HTTP; remote configuration and the store's receipts over HTTPS.
class WebServices {
public:
    WebServices(const Options& options, const Secrets& secrets, Accounts& accounts, Leaderboards& leaderboards);

    /// Fills in how a client reaches these services on `host`.
    void Describe(const std::string& host, Platform::ClientSettings& settings) const;

private:
    HttpServer::Credential _leaderboardCredential;
    HttpServer::Credential _servicesCredential;
    std::string _certificate;
    HttpServer _plain;
    HttpServer _secure;
};

}  // namespace Backend

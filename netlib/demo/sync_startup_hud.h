#pragma once

#include "engine/ui/text.h"
#include "netlib/sync/common.h"

namespace SyncKit {

/// The library's start-up screen: a menu that starts a server or dials one, and a line with ping, loss and load.
class SyncStartupHUD : public Engine::Component {
public:
    struct Host {
        std::string alias;
        std::string address;
        int32_t port = 0;
    };

    std::string nickname = "TernGuy";
    int32_t serverPort = 0;
    std::string password;
    /// There is no window, so the server starts by itself.
    bool isBatchMode = false;
    /// The first host is dialled at once.
    bool isRelease = false;
    std::vector<Host> availableHost;
    Ref<Engine::Ui::Text> pingIndicator;

    /// The one made last, or null.
    static SyncStartupHUD* Instance();

    void Created() override;
    void Enabled() override;
    void Start() override;
    void Update() override;

    void EstimateLoadPerSecond();

private:
    void DrawMenu();
    void ConnectTo(const Host& host) const;

    int32_t _lastLoad = 0;
    int32_t _estimatedLoadPerSecond = 0;
};

}  // namespace SyncKit

/*
 * Draws a start menu until a server or client runs, and fills a status line from the network
 * counters. `Start` sets a load estimate going once a second, and `Update` prints its latest
 * result. The menu's buttons and the automatic start use the same calls to serve or dial.
 */
#include "netlib/demo/sync_startup_hud.h"

#include "engine/core/application.h"
#include "engine/core/immediate_gui.h"
#include "netlib/demo/pixel_menu.h"
#include "netlib/sync/sync_manager.h"
#include "platform/preferences.h"

namespace SyncKit {
namespace {

constexpr char NicknameKey[] = "Nickname";

}  // namespace

SyncStartupHUD* SyncStartupHUD::Instance() {
    return Engine::WorldState<Ref<SyncStartupHUD>>().Get();
}

void SyncStartupHUD::Created() {
    Engine::WorldState<Ref<SyncStartupHUD>>() = this;
}

void SyncStartupHUD::Enabled() {
    // A `PixelMenu` has to be made inside this event, so the drawing hangs here and not on
    // `Update`.
    Engine::ImmediateGui::Get().OnDraw.Add(WhileEnabled(), [this] { DrawMenu(); });
}

void SyncStartupHUD::Start() {
    Engine::Application::Get().targetFrameRate = 60;
    if (isBatchMode) SyncManager::StartServer(serverPort, password);
    if (isRelease && !availableHost.empty()) ConnectTo(availableHost.front());
    CallRepeating(1, 1, [this] { EstimateLoadPerSecond(); });
    nickname = Platform::Preferences().GetString(NicknameKey, nickname);
}

void SyncStartupHUD::Update() {
    if (!pingIndicator) return;
    pingIndicator->SetValue(fmt::format("Ping {} :: Loss {} :: Load {:.2f}kb/s", SyncManager::Ping(),
                                        SyncManager::Loss(), _estimatedLoadPerSecond * 0.001));
}

// Averages the growth since the last call with the previous estimate, so older seconds fade by
// half each time. If the count goes from 5000 to 8000 and the estimate was 1000, the new one is
// (3000 + 1000) / 2 = 2000. This is a rate per second only because `Start` repeats it every
// second.
void SyncStartupHUD::EstimateLoadPerSecond() {
    const int32_t load = SyncManager::Load();
    const int64_t sum = int64_t{load} - std::exchange(_lastLoad, load) + _estimatedLoadPerSecond;
    _estimatedLoadPerSecond = static_cast<int32_t>(sum) / 2;  // the cast undoes a wrap of the count
}

void SyncStartupHUD::DrawMenu() {
    if (SyncManager::IsRunning()) return;
    PixelMenu menu(32);
    menu.Label({100, 200}, {200, 80}, "Nickname:");
    menu.TextField({300, 200}, {400, 80}, nickname);
    if (menu.Button({100, 300}, {600, 80}, "Start Server")) SyncManager::StartServer(serverPort, password);
    for (size_t i = 0; i < availableHost.size(); ++i) {
        const Host& host = availableHost[i];
        // Host 0 sits at y 400 and host 1 at 500, which leaves 20 pixels between buttons 80 high.
        if (menu.Button({100, 400 + 100 * i}, {600, 80}, "Connect to " + host.alias)) ConnectTo(host);
    }
}

void SyncStartupHUD::ConnectTo(const Host& host) const {
    Platform::Preferences().SetString(NicknameKey, nickname);
    Platform::Preferences().Save();
    SyncManager::StartClient(host.address, host.port, password);
}

}  // namespace SyncKit

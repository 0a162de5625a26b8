/*
 * Builds a small demo of a counter shared over the network. `BuildSyncDemo` registers the remote
 * calls and the counter's template, then creates the screen and a first counter. A click on one of
 * the screen's buttons finds the handler in the scene and runs one of its methods, while
 * `RolePanel` follows the state of `SyncManager` in every update.
 */
#include "content/sync_demo/sync_demo.h"

#include "content/kit/kit.h"
#include "engine/core/scenes.h"
#include "netlib/demo/count_rpcs.h"
#include "netlib/demo/rpc_handler_component.h"
#include "netlib/sync/objects/sync_object_manager.h"
#include "netlib/sync/sync_manager.h"

namespace Aerovant::Content {
namespace {

using Demos::RPCHandlerComponent;
using SyncKit::SyncManager;

// Used both to register the template and as the path that the counter carries; the two must stay
// the same string.
constexpr char CounterTemplate[] = "Demo/Counter";

// Serves as the registered template and also builds the first counter directly, so both come out
// alike.
void BuildCounter(Object& root) {
    root.SetName("Counter");
    auto& object = root.Add<SyncKit::SyncObject>();
    object.spawnType = SyncKit::SyncObject::SpawnType::Server;
    object.prefabResourcePath = CounterTemplate;
    object.syncBehaviours = {root.Add<RPCHandlerComponent>()};
}

/// Shows the counter's panel once a role runs, and says which.
class RolePanel : public Component {
public:
    // The component sits on the screen's root and not on the panel that it switches off, so hiding
    // the panel doesn't hide the component with it.
    void Update() override {
        panel->SetActive(SyncManager::IsRunning());
        // The server is asked about first, so a peer that is server and client at once shows as
        // SERVER.
        title->SetValue(SyncManager::IsServer()   ? "SERVER"
                        : SyncManager::IsClient() ? fmt::format("CLIENT {}", SyncManager::LocalPeerId())
                                                  : "CONNECTING");
    }

    // Both must be set before the first `Update`, which uses them unchecked.
    Ref<Object> panel;
    Ref<Ui::Text> title;
};

void AddCallButton(Object& row, std::string name, std::string text, void (RPCHandlerComponent::*call)(),
                   ButtonColor color = ButtonColor::Original) {
    Ui::Button& button =
        AddButton(row, std::move(name), Place::Sized(360, Theme::ButtonHeight), std::move(text), color).button;
    // The member pointer is captured by value, since the handler outlives this call. While the
    // scene has no counter, a click does nothing.
    button.OnClick.Add(button, [call] {
        // Looked up each time: a client's counter is replaced by the server's at every connection.
        if (auto* handler = Scenes::Get().FindComponent<RPCHandlerComponent>()) (handler->*call)();
    });
}

void BuildScreen(Object& root) {
    MakeScreen(root, "SyncDemo");
    AddPicture(root, "Sky", Place::Fill(), "loading/dusk").stretches = true;
    AddLabel(root, "Heading", Place::Top(100, 60), "OBJECT REPLICATION", Theme::Title);
    root.Add<SyncKit::SyncStartupHUD>().pingIndicator =
        AddLabel(root, "Status", Place::Bottom(56, 60), "", Theme::Body);

    auto& role = root.Add<RolePanel>();
    role.panel = AddPanel(root, "Panel", Place::At(Anchor::Center, {}, {1280, 560}));
    role.title = AddLabel(*role.panel, "Role", Place::Top(64, 48), "", Theme::Title.Colored(Theme::Ice));
    // Named by the handler's own constant rather than by a string typed here, so the two cannot
    // drift apart.
    AddLabel(*role.panel, RPCHandlerComponent::TextObjectName, Place::Top(150, 130), "Count: 0",
             Theme::Display.Sized(110));
    AddLabel(*role.panel, "Hint", Place::Top(50, 290), "The server counts, and tells its clients a second later.",
             Theme::Body.Colored(Theme::Mist));
    Object& row = AddRow(*role.panel, "Buttons", Place::Bottom(Theme::ButtonHeight, 56)).Owner();
    AddCallButton(row, "ClientButton", "+1 AS CLIENT", &RPCHandlerComponent::HandleClientRPC);
    AddCallButton(row, "EitherButton", "+1", &RPCHandlerComponent::HandleClientServerRPC, ButtonColor::Yellow);
    AddCallButton(row, "ServerButton", "+1 AS SERVER", &RPCHandlerComponent::HandleServerRPC);
}

}  // namespace

SyncKit::SyncStartupHUD& BuildSyncDemo() {
    // The calls and the template are registered before any object is created, so the counter never
    // exists without them.
    SyncManager::RegisterRPC<Demos::RequestIncrementCountRPC>();
    SyncManager::RegisterRPC<Demos::SyncServerCountRPC>();
    SyncKit::SyncObjectManager::RegisterTemplate(CounterTemplate, BuildCounter);

    const Object& screen = Instantiate(BuildScreen);
    Instantiate(BuildCounter);
    // The component that `BuildScreen` put on the root. The reference is good only as long as that
    // screen lives.
    return screen.Require<SyncKit::SyncStartupHUD>();
}

}  // namespace Aerovant::Content

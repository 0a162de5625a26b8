/*
 * Ties the room to the scheduler client: `Start` sets the client up with its automatic pings off,
 * `Update` sends pings by the frame clock instead, and the remaining methods report the room's
 * status.
 */
#include "matchnet/scheduler/drovane_manager.h"

#include "engine/core/mailbox.h"
#include "matchnet/room/server_defines.h"
#include "matchnet/scheduler/drovane_client.h"

namespace Aerovant::Networking {

using Status = DrovaneClient::Status;

void DrovaneManager::Start() {
    const Action handle = Bind(this, &DrovaneManager::HandleTerminating);
    // The library calls this on its own thread, so it does no more than post the handler to the
    // mailbox of the world, which is looked up here, on the world's side.
    const auto handOver = [mailbox = World::Current().GetMailbox(), handle] { mailbox->Post(handle); };
    DrovaneClient::Get().Initialize(ServerDefines::Get().DrovaneUrl, "", "", false, 30, handOver, "{}");
}

void DrovaneManager::Update() {
    _pingTimer += Time::UnscaledDelta();
    if (_pingTimer < pingInterval) return;
    // Keeps the overshoot so that pings do not drift: at 30.4 seconds 0.4 remains, and the next
    // ping is due after 29.6 more.
    _pingTimer -= pingInterval;
    DrovaneClient::Get().Ping();
}

void DrovaneManager::SetReady() {
    DrovaneClient::Get().UpdateStatus(Status::Ready);
}

void DrovaneManager::SetOccupied() {
    DrovaneClient::Get().UpdateStatus(Status::Occupied);
}

void DrovaneManager::Terminate() {
    DrovaneClient::Get().UpdateStatus(Status::Terminated);
    OnTerminated();
}

void DrovaneManager::HandleTerminating() {
    DrovaneClient::Get().UpdateStatus(Status::Terminating);
    OnTerminating();
}

}  // namespace Aerovant::Networking

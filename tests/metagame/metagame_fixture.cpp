/*
 * Assembles the client objects that the metagame tests share and turns the connection's events
 * into lists of text that a test can compare. The constructor subscribes to a status handler and
 * then hands it to the client, without connecting; a test connects when it is ready. The
 * destructor shuts the client down while the other members still exist.
 */
#include "tests/metagame/metagame_fixture.h"

namespace Testing {
namespace {

DeviceInfo TestDevice() {
    DeviceInfo device;
    device.fiu = "first";
    device.bundleId = "bundle";
    device.deviceType = "bench";
    device.osVersion = "12";
    device.region = "PT";
    device.language = "pt";
    device.adId = "private";
    return device;
}

}  // namespace

ClientStack::ClientStack(RemoteConfigCollection& config, Aerovant::Core::TickSystem& ticks, int port,
                         std::shared_ptr<Velora::IVeloraBinding> binding, int retries)
    : caches(config, ticks),
      client("127.0.0.1", port, std::make_shared<Velora::VeloraClient>(false, std::nullopt, 30, nullptr, binding),
             TestDevice(), retries),
      requestors(client, queue, caches, config) {
    // The inner lambda takes any number of arguments by reference, so one recorder fits events
    // with different signatures.
    const auto record = [this](const char* notice) { return [this, notice](auto&...) { notices.push_back(notice); }; };
    const auto status = std::make_shared<MetagameClientStatusEventHandler>();
    status->OnConnectedEvent.Add(this, record("connected"));
    status->OnFailedToConnectEvent.Add(this, record("failed"));
    // A second handler on the same event, so `failures` gets one entry for each "failed" notice,
    // and "none" when no error came with it.
    status->OnFailedToConnectEvent.Add(this, [this](auto&, const MaybeNetworkError& error) {
        failures.push_back(error ? error->Error + ": " + error->Description : "none");
    });
    status->OnReconnectedEvent.Add(this, record("reconnected"));
    status->OnDisconnectedEvent.Add(this, record("disconnected"));
    status->OnKickedEvent.Add(this, record("kicked"));
    client.SetStatusHandler(status);
}

ClientStack::~ClientStack() {
    // Requests that are still pending fail here, and their callbacks may use the requestors and
    // caches, which are destroyed only after this body.
    client.Destroy();
}

MetagameTest::MetagameTest() {
    TrustDeviceClock();
    config.aircraftData.Author("aircrafts");
    config.rankData.Author("ranks");
    config.energyData.Author("energy");
    config.purchasableData.Author("purchasables");
}

}  // namespace Testing

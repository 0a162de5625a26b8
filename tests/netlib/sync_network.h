#pragma once

#include <list>

#include <gmock/gmock.h>

#include "netlib/sync/objects/sync_object_manager.h"
#include "netlib/sync/sync_manager.h"
#include "netlib/sync/transport/base_client.h"
#include "tests/support/free_port.h"
#include "tests/support/log_recorder.h"

namespace Testing {

using namespace Engine;
using namespace SyncKit;

/// A replicated number.
class Score final : public SyncBehaviour {
public:
    void OnStartOnline() override {}
    void OnSerialize(Scheme& scheme, bool, uint64_t, OptionalFilter&) override { scheme.Set(value); }
    void OnReceivedSync(float delay) override;

    int32_t value = 0;
    int32_t bonusOnReceipt = 0;
    float lastDelay = 0;
};

/// One process of the test's network: a world of its own. `Enter` makes it the current one, as do the calls that look
/// into it.
class Node {
public:
    ~Node() { _entered.reset(); }

    void Enter() { _entered.emplace(world); }

    /// Builds a registered template here; the first four are "server", "client", "both" and "shared" scores.
    Object& Spawn(const std::string& name);
    Score& SpawnScore(const std::string& name, int32_t value);
    /// The copy of that object here, or null.
    Object* Find(const std::optional<Uid>& uid);
    /// The values of all registered scores, in rising order.
    std::vector<int32_t> Scores();
    void Step(int steps = 1);

    World world;
    std::map<std::string, Template> templates;
    std::vector<std::string> heard;  ///< by the debug hook

private:
    static inline std::optional<World::Enter> _entered;
};

/// A client with no role behind it, which can say anything and keeps all that the server sends.
class Wiretap {
public:
    Wiretap(int port, const std::string& password);

    void Send(const SyncPacket& packet) { client.Send(SyncManager::Protocol().Serialize(&packet)); }

    template <class Packet>
    std::vector<const Packet*> Received() const {
        std::vector<const Packet*> found;
        for (const auto& packet : packets) {
            if (const auto* match = dynamic_cast<const Packet*>(packet.get())) found.push_back(match);
        }
        return found;
    }

    Client client;
    std::vector<std::unique_ptr<Scheme::ISerializable>> packets;
    bool isDisconnected = false;
};

/// A server and its clients over real UDP, stepped in turn.
class SyncNetwork : public testing::Test {
protected:
    static constexpr const char* Password = "secret";

    void SetUp() override;

    /// A template with a `SyncObject` whose one behaviour `addBehaviour` adds. Only later nodes know it.
    void Define(const std::string& name, SyncObject::SpawnType spawnType,
                std::function<SyncBehaviour&(Object&)> addBehaviour);
    /// With the templates, and no role yet.
    Node& AddNode();
    Node& AddServer();
    /// Both return once the server has greeted the newcomer.
    Node& AddClient();
    Wiretap& AddWiretap();

    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);
    /// Returns once everything that the node has sent reliably has reached every other one, and taken effect.
    void Flush(Node& sender);

    LogRecorder log;
    const int port = FreePort();
    std::function<void()> prepareNode = [] {};
    std::map<std::string, Template> templates;
    std::list<Node> nodes;
    std::list<Wiretap> wiretaps;
};

}  // namespace Testing

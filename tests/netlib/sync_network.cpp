/*
 * Runs a server, its clients and raw wiretaps inside one process, connected by real UDP. Each Node
 * has its own world, and the static SyncManager calls act on whichever world was entered last, so
 * code here enters a node before it uses them. RunUntil drives everything by stepping the nodes
 * and wiretaps in turn until a condition holds. Flush builds on it: it sends a marker after the
 * sender's other traffic and waits until the connected nodes have heard it.
 */
#include "tests/netlib/sync_network.h"

namespace Testing {

void Score::OnReceivedSync(float delay) {
    lastDelay = delay;
    // Added on top of the value just received, so that a test can tell a state relayed from this
    // node's copy from the one that was sent.
    value += bonusOnReceipt;
}

Object& Node::Spawn(const std::string& name) {
    Enter();
    return Instantiate(templates.at(name));
}

Score& Node::SpawnScore(const std::string& name, int32_t value) {
    Score& score = Spawn(name).Require<Score>();
    // The value is set before TrySpawn so that it is in place when the object is announced. The
    // object has its Uid as soon as this returns, without a step in between.
    score.value = value;
    score.SyncObject().TrySpawn();
    return score;
}

Object* Node::Find(const std::optional<Uid>& uid) {
    Enter();
    const SyncObject* const object = uid ? SyncObject::GetByUid(*uid) : nullptr;
    return object ? &object->Owner() : nullptr;
}

std::vector<int32_t> Node::Scores() {
    Enter();
    std::vector<int32_t> values;
    for (const SyncObject* object : SyncObjectManager::EnumerateSyncObjects()) {
        if (const auto* score = object->Owner().Get<Score>()) values.push_back(score->value);
    }
    // Sorted so that tests needn't depend on the order in which objects are registered.
    std::ranges::sort(values);
    return values;
}

void Node::Step(int steps) {
    // Doesn't call Enter. A caller that needs this node to be current afterwards has to enter it,
    // as Flush does.
    for (int i = 0; i < steps; ++i) world.Step(FrameClock::Step);
}

Wiretap::Wiretap(int port, const std::string& password) : client("127.0.0.1", port, password) {
    // The callbacks hold `this`, so a Wiretap must stay where it was built; the network keeps them
    // in a std::list. They are set before Connect so that the first packets are caught too.
    client.OnReceivePacketCallback = [this](ByteView data) {
        packets.push_back(SyncManager::Protocol().Deserialize(data));
    };
    client.OnDisconnectedCallback = [this](Connection&) { isDisconnected = true; };
    client.Connect();
}

void SyncNetwork::SetUp() {
    // Without the explicit return type the lambda would return a copy of the Score instead of the
    // component itself.
    const auto addScore = [](Object& root) -> Score& { return root.Add<Score>(); };
    Define("server", SyncObject::SpawnType::Server, addScore);
    Define("client", SyncObject::SpawnType::Client, addScore);
    Define("both", SyncObject::SpawnType::Both, addScore);
    Define("shared", SyncObject::SpawnType::Both, [](Object& root) -> Score& {
        // Works because Define adds the SyncObject before it calls this function.
        root.Require<SyncObject>().authorityType = SyncObject::AuthorityType::Everyone;
        return root.Add<Score>();
    });
}

void SyncNetwork::Define(const std::string& name, SyncObject::SpawnType spawnType,
                         std::function<SyncBehaviour&(Object&)> addBehaviour) {
    // Captures by copy, since the template is used long after the arguments are gone.
    templates[name] = [=](Object& root) {
        auto& object = root.Add<SyncObject>();
        // Has to equal the name the template is registered under, as spawn packets name the
        // template to build.
        object.prefabResourcePath = name;
        object.spawnType = spawnType;
        object.syncBehaviours = {addBehaviour(root)};
    };
}

Node& SyncNetwork::AddNode() {
    // A std::list never moves its elements, so this reference, and the one the debug hook keeps,
    // hold while more nodes are added.
    Node& node = nodes.emplace_back();
    node.Enter();
    node.templates = templates;
    for (const auto& [name, source] : templates) SyncObjectManager::RegisterTemplate(name, source);
    SyncManager::Hooks().OnDebug = [&node](const std::string& text) { node.heard.push_back(text); };
    // Runs with the node entered and its templates registered, but before it takes a role.
    prepareNode();
    return node;
}

Node& SyncNetwork::AddServer() {
    Node& node = AddNode();
    SyncManager::StartServer(port, Password);
    return node;
}

Node& SyncNetwork::AddClient() {
    Node& node = AddNode();
    SyncManager::StartClient("127.0.0.1", port, Password);
    // The condition enters the node each time and is the last thing RunUntil evaluates, so on
    // success the new client is the current node when this returns.
    EXPECT_TRUE(RunUntil([&] { return node.Enter(), SyncManager::IsClient(); }));
    return node;
}

Wiretap& SyncNetwork::AddWiretap() {
    Wiretap& wiretap = wiretaps.emplace_back(port, Password);
    EXPECT_TRUE(RunUntil([&] { return !wiretap.Received<SyncPacket_Handshake>().empty(); }));
    return wiretap;
}

bool SyncNetwork::RunUntil(const std::function<bool()>& condition) {
    using namespace std::chrono;
    // The condition is tested before the first step, so nothing moves if it already holds. The
    // deadline is in real time because the packets are too.
    for (const auto deadline = steady_clock::now() + seconds(30); !condition();) {
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(milliseconds(1));
        for (Node& node : nodes) node.Step();
        for (Wiretap& wiretap : wiretaps) wiretap.client.Process();
    }
    return true;
}

void SyncNetwork::Flush(Node& sender) {
    sender.Step();  // objects spawn and are destroyed only as frames go by
    sender.Enter();
    RPC_SyncManager_Debug("flush").Execute();
    const auto hasHeard = [](Node& node) {
        // A node that has stopped will never hear the marker, so it is passed over; otherwise the
        // wait would last until the deadline.
        return node.Enter(), !SyncManager::IsConnected() || std::ranges::count(node.heard, "flush") > 0;
    };
    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(nodes, hasHeard); }));
    // A marker left behind would let the next Flush return at once.
    for (Node& node : nodes) std::erase(node.heard, "flush");
}

}  // namespace Testing

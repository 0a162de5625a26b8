#pragma once

#include "tests/metagame/metagame_fixture.h"

namespace Testing {

/// Takes the place of the network under a real `VeloraClient`: it records what is sent, and a test answers by hand.
/// Messages travel as JSON.
class ScriptedServer final : public Velora::IVeloraBinding {
public:
    using NetworkEvent = Velora::VeloraNetWorkState;
    using ClientState = Velora::VeloraClientState;

    struct Sent {
        std::string route;
        std::string body;
        uint32_t id;
    };

    void Report(NetworkEvent event, ClientState newState) {
        state = newState;
        Tell([&](Velora::IVeloraListener& listener) { listener.OnNetworkEvent(event, std::nullopt); });
    }
    void Accept() { Report(NetworkEvent::Connected, ClientState::Connected); }
    void Close() { Report(NetworkEvent::Disconnected, ClientState::Inited); }

    // These answer the latest request.
    void Reply(const std::string& body = "{}") {
        Tell([&](Velora::IVeloraListener& listener) { listener.OnRequestResponse(sent.back().id, body); });
    }
    void Refuse(const Velora::VeloraError& error) {
        Tell([&](Velora::IVeloraListener& listener) { listener.OnRequestError(sent.back().id, error); });
    }

    void Push(const std::string& route, const std::string& body) {
        Tell([&](Velora::IVeloraListener& listener) { listener.OnUserDefinedPush(route, body); });
    }

    ClientState state = ClientState::Inited;
    /// As the library's `Connect` does when it refuses at once.
    bool refusesConnections = false;
    std::vector<std::string> handshakes;
    std::vector<Sent> sent;

private:
    Velora::Handle CreateClient(bool, bool, bool, int,
                                const std::shared_ptr<Velora::IVeloraListener>& listener) override {
        _listener = listener;
        return 1;
    }
    void Connect(Velora::Handle, const std::string&, int, const std::string& handshakeOpts) override {
        handshakes.push_back(handshakeOpts);
        if (refusesConnections) throw std::runtime_error("Error when Connect was called");
        state = ClientState::Connecting;
    }
    void Request(Velora::Handle, const std::string& route, std::string msg, uint32_t id, int) override {
        sent.push_back({route, std::move(msg), id});
    }
    void Disconnect(Velora::Handle) override { state = ClientState::Disconnecting; }
    ClientState State(Velora::Handle) const override { return state; }
    protos::SerializationFormat ClientSerializer(Velora::Handle) const override {
        return protos::SerializationFormat::Json;
    }
    void SetQueueDispatcher(std::shared_ptr<Velora::IVeloraQueueDispatcher>) override {}
    void SetCertificateName(const std::string&) override {}
    void Dispose(Velora::Handle) override {}

    /// As the real binding does, it tells a disposed client nothing.
    template <class Call>
    void Tell(Call call) {
        if (const auto listener = _listener.lock()) call(*listener);
    }

    std::weak_ptr<Velora::IVeloraListener> _listener;
};

/// A client that is connected to a scripted server.
class ScriptedSessionTest : public MetagameTest {
protected:
    ScriptedSessionTest() {
        game.client.Connect();
        server->Accept();
    }

    [[nodiscard]] bool WaitForRequests(size_t count) {
        return WaitUntil([&] { return server->sent.size() == count; });
    }

    std::shared_ptr<ScriptedServer> server = std::make_shared<ScriptedServer>();
    ClientStack game{config, ticks, 3250, server};
};

}  // namespace Testing

#pragma once

#include <memory>
#include <stdexcept>

#include "metagame/protos/encoding.h"
#include "metagame/velora/queue_dispatcher.h"
#include "metagame/velora/types.h"

namespace Velora {

/// The game-server library's file is missing, is not a library or lacks an entry. The binding's first use throws it,
/// and so does every use after it, until the library can be loaded.
class LibraryNotLoaded final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Names a client of the game-server library. Zero names none.
using Handle = uint64_t;

/// What `VeloraClient` needs of the game-server library. Time-outs are in seconds.
class IVeloraBinding {
public:
    virtual ~IVeloraBinding() = default;

    /// Where the reports of clients that are created from now on run.
    virtual void SetQueueDispatcher(std::shared_ptr<IVeloraQueueDispatcher> dispatcher) = 0;
    /// The binding keeps only a weak reference to `listener`, and tells it nothing after `Dispose`.
    virtual Handle CreateClient(bool enableTls, bool enablePolling, bool enableReconnect, int connTimeout,
                                const std::shared_ptr<IVeloraListener>& listener) = 0;
    virtual void Connect(Handle client, const std::string& host, int port, const std::string& handshakeOpts) = 0;
    virtual void Disconnect(Handle client) = 0;
    virtual void SetCertificateName(const std::string& name) = 0;
    virtual void Request(Handle client, const std::string& route, std::string msg, uint32_t reqtId, int timeout) = 0;
    virtual VeloraClientState State(Handle client) const = 0;
    virtual void Dispose(Handle client) = 0;
    virtual protos::SerializationFormat ClientSerializer(Handle client) const = 0;
};

/// Binds the game-server library, which the program loads at run time, through `StaticVeloraBinding`.
class VeloraBinding final : public IVeloraBinding {
public:
    /// The file that the program loads, or would load.
    static std::string LibraryFile();
    static void SetLogLevel(VeloraLogLevel level);

    void SetQueueDispatcher(std::shared_ptr<IVeloraQueueDispatcher> dispatcher) override;
    Handle CreateClient(bool enableTls, bool enablePolling, bool enableReconnect, int connTimeout,
                        const std::shared_ptr<IVeloraListener>& listener) override;
    void Connect(Handle client, const std::string& host, int port, const std::string& handshakeOpts) override;
    void Disconnect(Handle client) override;
    void SetCertificateName(const std::string& name) override;
    void Request(Handle client, const std::string& route, std::string msg, uint32_t reqtId, int timeout) override;
    VeloraClientState State(Handle client) const override;
    void Dispose(Handle client) override;
    protos::SerializationFormat ClientSerializer(Handle client) const override;
};

}  // namespace Velora

/*
 * Runs a remote call locally where its role allows, then packs it for the other peers. The packet
 * names the call's type by its place in the supported list, and the receiver creates an instance
 * from that place and fills it with `Read`.
 */
#include "netlib/sync/objects/sync_rpc.h"

#include <cxxabi.h>

#include "netlib/scheme/scheme_reader.h"
#include "netlib/scheme/scheme_writer.h"
#include "netlib/sync/sync_manager.h"

namespace SyncKit {
namespace {

uint8_t IndexOf(const SyncRPC& call) {
    // `typeid` on the reference yields the derived type. Both peers must list their calls in the
    // same order for the index to agree.
    const std::span<const RpcType> types = SyncManager::GetSupportedRPCs();
    const auto found = std::ranges::find(types, std::type_index(typeid(call)), &RpcType::type);
    if (found == types.end()) throw std::logic_error(RpcType{typeid(call)}.FullName() + " is not registered");
    return static_cast<uint8_t>(found - types.begin());
}

}  // namespace

std::unique_ptr<SyncRPC> SyncRPC::Create(uint8_t index) {
    const std::span<const RpcType> types = SyncManager::GetSupportedRPCs();
    if (index >= types.size()) throw InvalidDataError(fmt::format("There is no remote call {}", index));
    return types[index].create();
}

void SyncRPC::Execute(Options options, OptionalFilter filter) {
    const bool loopback = !options.DoNotExecuteLocally && options.LoopbackExecute && ShouldClientExecute();
    // A connected client that asked for loopback leaves its own run to the returning packet, or
    // the call would run twice. The server does not wait.
    const bool waitsForLoopback = loopback && !SyncManager::IsServer();
    // Comes before the connection check, so a call made offline can still take effect, with a
    // delay of 0.
    if (!options.DoNotExecuteLocally && !waitsForLoopback && ShouldExecuteHere()) OnExecute(0);
    // The server stops if clients are not to run the call; a client sends regardless, as the
    // server may have to run it or relay it.
    if (!SyncManager::IsConnected() || (SyncManager::IsServer() && !ShouldClientExecute())) return;

    SyncPacket_RPC packet;
    packet.peerId = SyncManager::LocalPeerId();
    packet.filter = std::move(filter);
    packet.reliable = !options.Unreliable;
    packet.loopback = loopback;
    packet.index = IndexOf(*this);
    SchemeSerialization::SchemeWriter writer;
    // The filter is already in the packet, so the call can still change it while writing.
    OnSerialize(writer, packet.peerId, packet.filter);
    packet.data = std::move(writer).ToBinary();
    SyncManager::Transmit(packet, packet.reliable);
}

void SyncRPC::Read(SyncPacket_RPC& packet) {
    SchemeSerialization::SchemeReader reader(packet.data);
    // The same walk that wrote the data, so fields are read in the order they were written.
    OnSerialize(reader, packet.peerId, packet.filter);
}

bool SyncRPC::ShouldExecuteHere() const {
    if (!SyncManager::IsConnected()) return true;
    return SyncManager::IsServer() ? ShouldServerExecute() : ShouldClientExecute();
}

std::string RpcType::FullName() const {
    // The demangled name is allocated with `malloc`, hence `std::free`. On failure it is null and
    // the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void RPC_SyncManager_Debug::OnExecute(float) {
    SyncManager::Hooks().OnDebug(debug);
}

}  // namespace SyncKit

// A jet's snapshot written into its envelope and read back out, with Scheme and with protobuf. Both send the rotation
// as Euler angles, and both start from new objects as the game does.

#include <benchmark/benchmark.h>

#include "bench/schemas/snapshot.pb.h"
#include "matchnet/models/gameplay_args.h"
#include "matchnet/rpc/rpc.h"

namespace Aerovant::Networking {
namespace {

// Times the whole trip of one fixed snapshot from object to bytes and back, and reports the size
// of the datagram. The two round trips share a signature, so one benchmark body runs either of
// them through a function pointer. Both nest the same way: the snapshot is serialised first, and
// its bytes become the data of an envelope that also carries the route and the timestamp.
constexpr char Route[] = "J3/sync";
constexpr float Timestamp = 128.5f;

JetSyncArgs SampleSnapshot() {
    JetSyncArgs snapshot;
    // Keep these numbers away from zero: a protobuf field without presence is left out when it is
    // zero, which would make that datagram smaller.
    snapshot.Rotation = FromEuler({12, 250, 40});
    snapshot.Position = {1200, 480, -3100};
    snapshot.PhysicsVelocity = {-310, 22, 140};
    return snapshot;
}

size_t RoundTripWithScheme(const JetSyncArgs& sent, JetSyncArgs& received) {
    const Bytes datagram = Rpc::Serialize(Rpc(Route, Timestamp, Rpc::Serialize(sent)));
    // The envelope is a temporary that lives until the end of the statement, so its Data is still
    // there while the snapshot is read from it.
    received = Rpc::Deserialize<JetSyncArgs>(Rpc::Deserialize<Rpc>(datagram).Data);
    return datagram.size();
}

std::string WriteWithProtobuf(const JetSyncArgs& sent) {
    // This conversion counts towards protobuf's time, as does FromEuler on the way back.
    const Vec3 angles = ToEuler(sent.Rotation);
    bench::Snapshot snapshot;
    snapshot.set_rotation_x(angles.x);
    snapshot.set_rotation_y(angles.y);
    snapshot.set_rotation_z(angles.z);
    snapshot.set_position_x(sent.Position.x);
    snapshot.set_position_y(sent.Position.y);
    snapshot.set_position_z(sent.Position.z);
    snapshot.set_velocity_x(sent.PhysicsVelocity.x);
    snapshot.set_velocity_y(sent.PhysicsVelocity.y);
    snapshot.set_velocity_z(sent.PhysicsVelocity.z);
    bench::Envelope envelope;
    envelope.set_route(Route);
    envelope.set_timestamp(Timestamp);
    envelope.set_data(snapshot.SerializeAsString());
    return envelope.SerializeAsString();
}

size_t RoundTripWithProtobuf(const JetSyncArgs& sent, JetSyncArgs& received) {
    const std::string datagram = WriteWithProtobuf(sent);
    bench::Envelope envelope;
    envelope.ParseFromString(datagram);
    bench::Snapshot snapshot;
    snapshot.ParseFromString(envelope.data());
    received.Rotation = FromEuler({snapshot.rotation_x(), snapshot.rotation_y(), snapshot.rotation_z()});
    received.Position = {snapshot.position_x(), snapshot.position_y(), snapshot.position_z()};
    received.PhysicsVelocity = {snapshot.velocity_x(), snapshot.velocity_y(), snapshot.velocity_z()};
    return datagram.size();
}

void SnapshotRoundTrip(benchmark::State& state, size_t (*roundTrip)(const JetSyncArgs&, JetSyncArgs&)) {
    const JetSyncArgs sent = SampleSnapshot();
    JetSyncArgs received;
    size_t size = 0;
    for (auto _ : state) {
        size = roundTrip(sent, received);
        // Makes the compiler treat the result as used, so that it can't drop the work that fills
        // it.
        benchmark::DoNotOptimize(received);
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK_CAPTURE(SnapshotRoundTrip, Scheme, RoundTripWithScheme);
BENCHMARK_CAPTURE(SnapshotRoundTrip, Protobuf, RoundTripWithProtobuf);

}  // namespace
}  // namespace Aerovant::Networking

#include "netlib/sync/syncers/custom_vector_compression.h"

namespace SyncKit {
namespace {

using Compression = std::optional<CustomVectorCompression>;

constexpr int FloatBits = 32;

void ProcessAxis(const Compression& compression, Scheme& scheme, int axis, float& value) {
    const int bits = compression ? compression->bits[axis] : FloatBits;
    if (bits >= FloatBits) {
        scheme.Set(value);
    } else if (bits > Scheme::MaxLossyBits) {
        throw std::invalid_argument("An axis cannot be compressed to 31 bits: use 30 at most, or 32 for the float");
    } else if (bits > 0) {
        scheme.SetLossy(value, compression->min[axis], compression->max[axis], bits);
    }
    if (scheme.IsReading() && !std::isfinite(value)) throw InvalidDataError("A replicated vector is not finite");
}

}  // namespace

void CustomVectorCompression::Process(const Compression& compression, Scheme& scheme, Vec3& value) {
    for (const int axis : {0, 1, 2}) ProcessAxis(compression, scheme, axis, value[axis]);
}

void CustomVectorCompression::Process(const Compression& compression, Scheme& scheme, Vec2& value) {
    for (const int axis : {0, 1}) ProcessAxis(compression, scheme, axis, value[axis]);
}

void CustomVectorCompression::Process(const Compression& compression, Scheme& scheme, Quat& value) {
    Vec3 angles = Engine::ToEuler(value);
    Process(compression, scheme, angles);
    if (scheme.IsReading()) value = Engine::FromEuler(angles);
}

}  // namespace SyncKit

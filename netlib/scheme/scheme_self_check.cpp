/*
 * Sends a small tree of messages through a protocol and compares what comes back. The walk
 * scatters bools among the other fields, so flags bytes are opened in one place and filled from
 * later ones, even across nested messages. A slip in the order of bits or bytes upsets the fields
 * after it.
 */
#include "netlib/scheme/scheme_self_check.h"

#include "netlib/scheme/scheme_protocol.h"

namespace SchemeSerialization {

SchemeTest::Artifact::Artifact() = default;

SchemeTest::Artifact::Artifact(const Artifact* other)
    : v0(other->v0),
      v1(other->v1),
      v2(other->v2),
      v3(other->v3),
      v4(other->v4),
      v5(other->v5),
      b(other->b),
      f(other->f) {}

// Bools 0 to 7 fill one flags byte and `b[8]` opens the next after `v4`. A childless artifact uses
// 22 flags: 16 bools, 5 for `bits` and 1 left over from the 25 of `f`. Since 22 is no multiple of
// 8, the next message goes on in a byte already begun.
void SchemeTest::Artifact::OnSerialize(Scheme& scheme) {
    const auto setBools = [&](size_t first, size_t last) {
        for (size_t i = first; i <= last; ++i) scheme.Set(b[i]);
    };
    const auto setChild = [&](auto& child) {
        scheme.SetNullable(child.Value, [&](auto& slot) { scheme.Set(slot.Value); });
    };

    scheme.SetCompressed(v0);
    scheme.Set(b[0]);
    scheme.SetCompressed(v1);
    scheme.Set(b[1]);
    scheme.SetCompressed(v2);
    scheme.Set(b[2]);
    scheme.SetCompressed(v3);
    setBools(3, 7);
    scheme.SetCompressed(v4);
    scheme.Set(b[8]);
    scheme.SetCompressed(v5);
    scheme.Set(b[9]);
    scheme.Set(artifacts, setChild, Scheme::DefaultMaxLength);
    setBools(10, 13);
    scheme.SetBits(bits, 5);
    setBools(14, 15);
    scheme.SetLossy(f, -1000, 1000, 25);
}

bool SchemeTest::Artifact::Check(const Artifact& other) const {
    const auto match = [](const auto& mine, const auto& theirs) {
        // Two missing children match; a missing one never matches a present one.
        return mine && theirs ? mine->Check(*theirs) : !mine && !theirs;
    };
    const auto exactFields = [](const Artifact& a) { return std::tie(a.v0, a.v1, a.v2, a.v3, a.v4, a.v5, a.b); };
    return std::ranges::equal(artifacts, other.artifacts, match) && exactFields(*this) == exactFields(other) &&
           std::abs(f - other.f) < 0.5f;
}

bool SchemeTest::Test() {
    const auto make = [](float f, uint8_t bits) {
        Artifact artifact;
        artifact.f = f;
        artifact.bits = bits;
        return artifact;
    };
    Artifact branch;
    branch.f = 0;
    branch.artifacts = {std::nullopt, make(211, 23)};
    Artifact root = make(87, 3);
    root.artifacts = {make(-873, 9), std::nullopt, make(-412, 15), branch};

    SchemeProtocol protocol;
    protocol._<Artifact>();
    // The cast holds because `Artifact` is the only type listed and the root is not null.
    // Malformed bytes throw instead of returning false.
    return root.Check(static_cast<const Artifact&>(*protocol.Deserialize(protocol.Serialize(&root))));
}

}  // namespace SchemeSerialization

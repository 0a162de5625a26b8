#pragma once

#include <array>

#include "netlib/scheme/scheme.h"

namespace SchemeSerialization {

/// The library's self-check: a nested message that mixes the packed encodings has to survive a round trip.
class SchemeTest {
public:
    struct Artifact : Scheme::ISerializable {
        std::vector<std::optional<Artifact>> artifacts;
        int64_t v0 = -20, v1 = 200, v2 = -20000, v3 = 20000;
        uint64_t v4 = 2000000, v5 = 200000000;
        uint8_t bits = 12;
        std::array<bool, 16> b{false, true, false, false, true,  true, false, false,
                               false, true, true,  true,  false, true, false, true};
        float f = 987.5f;

        Artifact();
        /// Takes over everything but `bits` and `artifacts`.
        explicit Artifact(const Artifact* other);

        void OnSerialize(Scheme& scheme) override;
        /// Whether the two are alike, as far as the lossy `f` can tell. `bits` does not count.
        bool Check(const Artifact& other) const;
    };

    static bool Test();
};

}  // namespace SchemeSerialization

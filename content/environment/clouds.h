#pragma once

#include "engine/core/core.h"
#include "engine/graphics/billboards.h"

namespace Aerovant::Content {

/// Fair-weather clouds scattered round the world's origin, which stay upright however the camera rolls.
class Clouds : public BillboardSource {
public:
    Clouds();

    void AddBillboards(const Eye& eye, std::vector<Billboard>& billboards) const override;

private:
    struct Cloud {
        Vec3 center;
        Vec2 halfSize;
        BillboardShape shape;
    };

    std::vector<Cloud> _clouds;
};

}  // namespace Aerovant::Content

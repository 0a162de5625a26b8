#pragma once

#include "engine/core/json.h"
#include "engine/core/ordered_map.h"

namespace Platform {

/// One purchase of the test store, posted to "/receipts" of the store service. That answers 200 when it grants the
/// product to the payload's "playerId", 409 when it has seen the order before, and another 4xx when it refuses.
struct StoreReceipt {
    std::string orderId;
    std::string productId;
    std::string token;
    Engine::OrderedMap<std::string, std::string> payload;

    JSON_FIELDS(orderId, productId, token, payload)
};

}  // namespace Platform

/*
 * Finds direct purchases and store products by id, returning pointers into the configured maps, so
 * the entries are not copied and belong to the config.
 */
#include "app/data/definitions/purchasable_data.h"

namespace Aerovant::Metagame::inline Data {

const Product* PurchasableData::GetProductById(const std::string& id) const {
    const auto found = GetProducts().find(id);
    return found == GetProducts().end() ? nullptr : &found->second;
}

const std::vector<Item>* PurchasableData::GetIapById(const std::string& id) const {
    const auto found = GetIaps().find(id);
    return found == GetIaps().end() ? nullptr : &found->second;
}

}  // namespace Aerovant::Metagame::inline Data

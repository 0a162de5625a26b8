#pragma once

#include "app/data/definitions/purchase_info.h"
#include "app/data/remote_config/remote_configurable_data.h"
#include "engine/core/ordered_map.h"

namespace Aerovant::Metagame::inline Data {

namespace Selector {
inline constexpr const char* CURRENCY = "currency";
}

struct Currency {
    std::string Type;  ///< one of `CurrencyType`
    JSON_FIELDS(Type)
};

/// The price of a product. With both amounts set it shows as hard.
struct Price {
    int64_t Hard = 0;
    int64_t Soft = 0;
    JSON_FIELDS(Hard, Soft)

    int64_t Value() const { return std::max(Hard, Soft); }
    Data::Currency Currency() const { return {Hard > 0 ? CurrencyType::Hard : CurrencyType::Soft}; }
};

/// Something that a purchase grants.
struct Item {
    int64_t Quantity = 0;
    std::string Selector;
    int64_t UsdPrice = 0;  ///< whole dollars
    Data::Currency Currency;
    Price RefundInfo;
    JSON_FIELDS(Quantity, Selector, UsdPrice, Currency, RefundInfo)
};

struct Product {
    std::vector<Item> Items;
    Data::Price Price;
    JSON_FIELDS(Items, Price)
};

struct PurchasableItems {
    OrderedMap<std::string, std::vector<Item>> Iaps;   ///< by the store's product id
    OrderedMap<std::string, Product> DirectPurchases;  ///< bought with the game's currencies
    JSON_FIELDS(Iaps, DirectPurchases)
};

/// Everything on sale besides aircraft, upgrades and fuel.
class PurchasableData : public RemoteConfigurableData<PurchasableItems> {
public:
    const Data::PurchasableItems& PurchasableItems() const { return RemoteConfig(); }
    const OrderedMap<std::string, std::vector<Item>>& GetIaps() const { return RemoteConfig().Iaps; }
    const OrderedMap<std::string, Product>& GetProducts() const { return RemoteConfig().DirectPurchases; }

    /// Null for an unknown id.
    const Product* GetProductById(const std::string& id) const;
    /// What a store product grants; null for an unknown id.
    const std::vector<Item>* GetIapById(const std::string& id) const;
};

}  // namespace Aerovant::Metagame::inline Data

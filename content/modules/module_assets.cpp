/*
 * Registers factories under the resource names that the service modules look up. The settings,
 * certificates and catalogue are put together inside their factories, so client settings are read
 * when an asset is made and not at registration. The build description is the exception, as its
 * file is read at once.
 */
#include "content/modules/module_assets.h"

#include <fmt/format.h>

#include "engine/core/core.h"
#include "engine/core/files.h"
#include "platform/client_settings.h"
#include "platform/stand_ins/test_store.h"
#include "services/analytics/analytics_data.h"
#include "services/attribution/attribution.h"
#include "services/core/build_info.h"
#include "services/iap/iap_data.h"
#include "services/notifications/notifications_data.h"
#include "services/remote_config/remote_config_data.h"
#include "services/secure_networking/secure_networking.h"

namespace Aerovant::Content {
namespace {

using namespace Orlo::Modules;
using Platform::ClientSettings;
using Platform::StoreCatalogue;

/// The stand-ins check no key, so this only says whose data they are keeping.
constexpr const char* LocalKey = "aerovant-local";

// The type's name is the resource's name. `fill` is copied into the factory and runs on a fresh T
// there, so whatever it captures must outlive this call.
template <class T>
void RegisterModuleData(std::function<void(T&)> fill) {
    Resources::Get().Register(TypeName(typeid(T)), [fill] {
        T data;
        fill(data);
        return data;
    });
}

struct Item {
    int64_t UsdPrice = 0;
    JSON_FIELDS(UsdPrice)
};
struct Table {
    std::map<std::string, std::vector<Item>> Iaps;
    JSON_FIELDS(Iaps)
};

/// The products of the game's own table, at their listed prices.
StoreCatalogue BuildStoreCatalogue() {
    StoreCatalogue catalogue;
    for (const auto& [id, items] : Json::Parse<Table>(ContentFiles::Read("tuning/purchasables.json")).Iaps) {
        int64_t dollars = 0;
        // The dearest item sets the price: items at 4 and 9 give "$9.00", and a product without
        // items gives "$0.00".
        for (const Item& item : items) dollars = std::max(dollars, item.UsdPrice);
        catalogue.products[id] = {.name = id, .price = fmt::format("${}.00", dollars)};
    }
    return catalogue;
}

void RegisterPinnedCertificates() {
    for (size_t i = 0; i < SecureNetworking::CertificatesPaths.size(); ++i) {
        // Every path gets an asset, even with fewer certificates than paths: with one certificate,
        // the second path yields an empty text.
        Resources::Get().Register(SecureNetworking::CertificatesPaths[i], [i] {
            const std::vector<std::string>& certificates = ClientSettings::Current().remoteConfig.certificates;
            return Orlo::TextAsset{i < certificates.size() ? certificates[i] : ""};
        });
    }
}

void RegisterBuildInfo() {
    // Looked for beside the program's folder, not in it. Without the file nothing is registered
    // under the name.
    if (const auto text = Files::Read(Files::ProgramFolder().parent_path() / "BuildInfo.txt")) {
        Resources::Get().Register(Orlo::BuildInfo::ResourceName, [text] { return Orlo::TextAsset{*text}; });
    }
}

}  // namespace

void RegisterModuleAssets() {
    RegisterModuleData<AnalyticsModule::AnalyticsData>([](auto& data) { data.AndroidKey = LocalKey; });
    RegisterModuleData<AttributionData>([](auto& data) { data.AndroidToken = LocalKey; });
    RegisterModuleData<IapData>([](auto& data) { data.AndroidPublicKey = LocalKey; });
    RegisterModuleData<NotificationsData>([](auto& data) { data.ProjectId = LocalKey; });
    RegisterModuleData<RemoteConfigData>([](auto& data) {
        const ClientSettings::PinnedService& service = ClientSettings::Current().remoteConfig;
        data.Access = {service.url, service.username, service.password};
    });
    RegisterPinnedCertificates();
    RegisterBuildInfo();
    // Passed as a function, not called, so the price table is not parsed here.
    Resources::Get().Register(StoreCatalogue::ResourceName, BuildStoreCatalogue);
}

}  // namespace Aerovant::Content

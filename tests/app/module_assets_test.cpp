#include "content/modules/module_assets.h"

#include "platform/client_settings.h"
#include "platform/product.h"
#include "platform/stand_ins/stand_ins.h"
#include "services/clock/app_date_time.h"
#include "services/core/build_info.h"
#include "services/iap/iap.h"
#include "services/load_time_hooks.h"
#include "services/remote_config/remote_config.h"
#include "tests/support/local_backend.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Orlo::Modules;
using ModuleAssetsTest = WorldTest;

TEST_F(ModuleAssetsTest, TheModulesFindTheBackendThroughItsSettingsFile) {
    const LocalBackend backend;
    Platform::ClientSettings::Current() = Platform::ClientSettings::Load(backend.SettingsFile());
    Platform::InstallStandIns();
    Aerovant::Content::RegisterModuleAssets();
    Orlo::InstallLoadTimeHooks();
    Scenes::Get().Register("Empty", [](Scene&) {});
    Application::Get().Boot("Empty");

    bool hasConfiguration = false;
    std::string refusal;
    // The handlers write to locals, and the answers come in later, so the test waits for the
    // clock, the configuration and the refused purchase together.
    RemoteConfig::DownloadFinished().Add(this, [&] { hasConfiguration = true; });
    Iap::PurchaseEvent().Add(this, [&](const Iap::Transaction& transaction) { refusal = transaction.ErrorMessage; });
    Iap::Initialize({"diamonds.220"}, {{"playerId", "nobody"}});
    Iap::Buy("diamonds.220", "store");

    ASSERT_TRUE(WaitUntil([&] { return Orlo::AppDateTime::Validated() && hasConfiguration && !refusal.empty(); }));
    EXPECT_EQ(refusal, "RECEIPT_INVALID");
    // The refusal is expected to be logged once as well as passed to the handler.
    EXPECT_EQ(log.TakeErrors("RECEIPT_INVALID"), 1u);
    EXPECT_EQ(Iap::GetItemPrice("diamonds.220"), "$5.00");
    EXPECT_EQ(Orlo::BuildInfo::AppVersion(), Platform::Product::Version());
}

}  // namespace
}  // namespace Testing

/*
 * Checks what is kept between runs and between environments: control settings, player preferences,
 * the security token and the choice of server. The first test builds two worlds on one folder to
 * imitate a restart. The others run in a single world and switch or reset the environment inside
 * it.
 */
#include "platform/preferences.h"

#include "app/data/preferences/env_player_prefs.h"
#include "app/data/preferences/environment_chooser.h"
#include "platform/client_settings.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Aerovant::Core;
using Platform::Preferences;
using GamePreferences = WorldTest;

TEST(ControlSettings, SavedOnesAreInForceFromTheNextStart) {
    const TempFolder folder;
    {
        // The inner scope ends the first world before the second opens the same folder.
        const World firstRun({.dataFolder = folder.Path()});
        Settings::Get().InvertYAxis = true;
        Settings::Get().DefaultControlScheme = ControlScheme::Hybrid;
        Settings::Save();
        // Set after Save, so the second run must not see it.
        Settings::Get().SpringThrustLever = true;
    }
    const World secondRun({.dataFolder = folder.Path()});
    EXPECT_TRUE(Settings::Get().InvertYAxis);
    EXPECT_EQ(Settings::Get().DefaultControlScheme, ControlScheme::Hybrid);
    EXPECT_FALSE(Settings::Get().SpringThrustLever);
}

TEST_F(GamePreferences, EachEnvironmentHasItsOwn) {
    EnvPlayerPrefs::SetThurstLevel(true);
    EnvPlayerPrefs::SetWonLastBattle(true);
    // The environment's name is part of the stored key, and a true value is stored as 1.
    EXPECT_EQ(Preferences().GetInt("AV.Production.settings.springThrustLever"), 1);

    EnvPlayerPrefs::SwitchEnvironment(EnvPlayerPrefs::EnvironmentType::Staging);
    EXPECT_FALSE(EnvPlayerPrefs::ThurstLevel());
    EXPECT_TRUE(EnvPlayerPrefs::WonLastBattle());
}

TEST_F(GamePreferences, TheTokenIsKeptApartAndGoesWithAReset) {
    EnvPlayerPrefs::SetSecurityToken("secret");
    EXPECT_EQ(EnvPlayerPrefs::SecurityToken(), "secret");
    EXPECT_FALSE(EnvPlayerPrefs::HasKey("securityToken"));

    EnvPlayerPrefs::ResetEnvironment();
    EXPECT_EQ(EnvPlayerPrefs::SecurityToken(), "");
}

TEST_F(GamePreferences, TheGameTalksToProductionWhateverIsStored) {
    Platform::ClientSettings::Current().gameServer = {.host = "friend.test", .port = 5000};
    EnvironmentChooser::SetCurrentEnvironment(EnvironmentChooser::EnvironmentMode::Stag);
    EnvironmentChooser::SetCurrentStack(7);
    // The stored mode and stack are passed over: host and port come from the client settings.
    EXPECT_EQ(EnvironmentChooser::VeloraServerURL(), "friend.test");
    EXPECT_EQ(EnvironmentChooser::VeloraServerPort(), 5000);

    // The staging port is 4000 plus the stack, here 4000 + 7. A stack that is not a number counts
    // as 0.
    EXPECT_EQ(EnvironmentChooser::stagEnvironment.VeloraServerPort(), 4007);
    Preferences().SetString("stagenvironment::currentstackkey", "ab");
    EXPECT_EQ(EnvironmentChooser::stagEnvironment.VeloraServerPort(), 4000);
}

}  // namespace
}  // namespace Testing

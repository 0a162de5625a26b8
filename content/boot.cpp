/*
 * Registers the game's assets and scenes, and starts the first scene. `RegisterContent` hands over
 * builder functions under names, so it builds no scene itself; `Boot` then names the one to begin
 * with. `RegisterContent` must therefore have run in the same world before that scene is looked
 * up. The boot scene holds the app delegate, which gets its catalogues, templates and match data
 * here.
 */
#include "content/boot.h"

#include "app/shell/app_delegate.h"
#include "app/shell/debug_options.h"
#include "content/aircraft/aircraft_catalogue.h"
#include "content/catalogues/flags.h"
#include "content/catalogues/rank_badges.h"
#include "content/hangar/hangar_scenes.h"
#include "content/match/match_scene.h"
#include "content/modules/module_assets.h"
#include "content/onboarding/onboarding.h"
#include "content/screens/common_screens.h"
#include "content/screens/debug_screens.h"
#include "content/screens/view_bundle.h"
#include "content/tuning/tuning.h"
#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "menus/onboarding/onboarding_controller.h"
#include "platform/stand_ins/stand_ins.h"
#include "services/load_time_hooks.h"

namespace Aerovant::Content {
namespace {

constexpr const char* BootSceneName = "BootScene";

void BuildBootScene(Scene& scene) {
    Object& root = scene.AddObject("AppDelegate");
    auto& tickSystem = root.Add<Core::TickSystem>();
    auto& app = root.Add<Core::AppDelegate>();
    app.tickSystem = tickSystem;
    app.remoteConfigCollection = &Tuning();
    // Templates are passed as functions, so a view is built when one is instantiated. The
    // catalogues are passed as addresses and must outlive the delegate's use of them.
    app.screenAssets = {.genericPopupTemplate = BuildGenericPopup,
                        .loadingTemplate = BuildLoadingView,
                        .quickMessageTemplate = BuildQuickMessage,
                        .viewBundle = BuildViewBundle(),
                        .flagCollection = &Flags(),
                        .aircraftPrefabsCollection = &AircraftPrefabs(),
                        .matchData = &WorldState<Metagame::MatchData>()};

    app.onboardingController = scene.AddObject("OnboardingController").Add<Onboarding::OnboardingController>();
    root.Instantiate(BuildCachesPanel);
    scene.Instantiate(BuildLoadingView);  // what the window shows until the hangar's scene is there
}

void BuildReloadScene(Scene& scene) {
    // The reloader sits on the loading view itself, so the two come and go together.
    scene.Instantiate(BuildLoadingView).Add<RemoteConfigReloader>();
}

}  // namespace

void RegisterContent() {
    RegisterModuleAssets();
    RegisterRankBadges();
    RegisterOnboarding();

    Scenes& scenes = Scenes::Get();
    scenes.Register(BootSceneName, BuildBootScene);
    scenes.Register(Core::MetagameSceneName, BuildMetagameScene);
    scenes.Register("MatchScene", BuildMatchScene);
    scenes.Register("BriefingScene", BuildBriefingScene);
    scenes.Register(DebugOptions::ReloadSceneName, BuildReloadScene);
}

void Boot() {
    Platform::InstallStandIns();
    Orlo::InstallLoadTimeHooks();
    DebugOptions::Register();
    Application::Get().Boot(BootSceneName);
}

}  // namespace Aerovant::Content

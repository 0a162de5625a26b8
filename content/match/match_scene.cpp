/*
 * Puts a match together and hands its pieces to a MatchController. The network is built first,
 * since the ships, the player and the bots take it as they are made. The controller then receives
 * the convoy, the player's jet and the bots, along with a template from which remote jets can be
 * made later.
 */
#include "content/match/match_scene.h"

#include "combat/debug/cheat_data.h"
#include "combat/match/match_controller.h"
#include "content/catalogues/flags.h"
#include "content/match/battlefield.h"
#include "content/match/convoy.h"
#include "content/match/explosions.h"
#include "content/match/jets.h"
#include "content/screens/debug_screens.h"
#include "content/tuning/tuning.h"
#include "engine/graphics/quality.h"

namespace Aerovant::Content {
namespace {

constexpr int SlotCount = 6;

Networking::NetworkingManager& BuildNetwork(Object& root) {
    auto& client = root.Add<Networking::Client>();
    auto& network = root.Add<Networking::NetworkingManager>();
    network.client = client;
    network.networkingData = Tuning().networkingData.Get();
    return network;
}

/// In flight, the frame rate matters more than the finest edges.
void BuildRenderPipeline(Object& root) {
    // A copy, so that turning multisampling off leaves the shared quality settings as they were.
    const auto pipeline = std::make_shared<RenderPipelineAsset>(*QualitySettings::RenderPipeline());
    pipeline->multisamplesInSoftware = false;
    root.Add<ApplyRenderPipelineOnCreate>().pipelineAsset = pipeline;
}

}  // namespace

void BuildMatchScene(Scene& scene) {
    Networking::NetworkingManager& network = BuildNetwork(scene.AddObject("Network"));
    BuildRenderPipeline(scene.AddObject("RenderPipeline"));
    AddBattlefield(scene);
    scene.Instantiate(BuildExplosionWarmUp);
    scene.AddObject("Cheats").Add<Gameplay::CheatDataLoader>();

    auto& match = scene.AddObject("Match").Add<Gameplay::MatchController>();
    match.networkingManager = network;
    match.matchData = &WorldState<Metagame::MatchData>();
    match.flagCollection = &Flags();
    match.remoteJetPrefab = BuildRemoteJet;
    match.objectives = AddConvoy(scene, network);

    const Object& player = scene.Instantiate([&](Object& root) { BuildPlayerJet(root, network); });
    match.playerJet = player.Require<Gameplay::SystemsController>();
    for (int slot = 0; slot < SlotCount; ++slot) {
        // Capturing the slot by reference works because the jet is built by the time Instantiate
        // returns: the next line already looks up its health. Bots are stored in slot order, so
        // bots[3] was built for slot 3.
        const Object& bot = scene.Instantiate([&](Object& root) { BuildBotJet(root, slot, network); });
        match.bots.emplace_back(bot.Require<Gameplay::HealthComponent>());
    }

    Gameplay::DebugText& debugText = AddDebugText(scene.AddObject("DebugText"));
    // BuildPlayerJet adds this component; the bots have none.
    debugText.gyroComponent = player.Require<Gameplay::GyroComponent>();
    debugText.networkingManager = network;
}

}  // namespace Aerovant::Content

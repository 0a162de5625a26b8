#include "netlib/sync/sync_manager_binder.h"

#include "engine/core/scenes.h"
#include "netlib/sync/sync_manager.h"

namespace SyncKit {

using Engine::Scenes;
using Engine::WorldState;

SyncManagerBinder* SyncManagerBinder::Instance() {
    return WorldState<Ref<SyncManagerBinder>>().Get();
}

void SyncManagerBinder::EnsureInstance() {
    if (!Instance()) Scenes::Get().Active().AddObject("SyncManagerBinder").Add<SyncManagerBinder>();
}

void SyncManagerBinder::Created() {
    if (Instance()) return SetEnabled(false);
    WorldState<Ref<SyncManagerBinder>>() = this;
    Scenes::Get().KeepAcrossLoads(Owner());
}

void SyncManagerBinder::FixedUpdate() {
    SyncManager::Step();
}

}  // namespace SyncKit

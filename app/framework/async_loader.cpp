/*
 * Starts named groups of scene or bundle loads and keeps the shared loading priority in step with
 * them. The public methods differ in priority and kind of group, and all loads end in
 * `StartGroup`, which runs the group and files it under its name. When a group completes, its
 * callback runs, its entry goes, and the priority returns to normal once no entry is left.
 * Progress handles hold just the name and look the group up at each query.
 */
#include "app/framework/async_loader.h"

namespace Aerovant::Framework::Loading {

AsyncLoader::Progress AsyncLoader::LoadSceneAsyncHighPriority(const std::string& asyncTaskName,
                                                              AsyncOperationData operation) {
    return LoadScene(LoadingPriority::High, asyncTaskName, std::move(operation));
}

AsyncLoader::Progress AsyncLoader::LoadSceneAsyncNormalPriority(const std::string& asyncTaskName,
                                                                AsyncOperationData operation) {
    return LoadScene(LoadingPriority::Normal, asyncTaskName, std::move(operation));
}

void AsyncLoader::LoadSceneAsync(const std::string& asyncTaskName, Requests operations) {
    // Leaves the priority alone and returns no handle; progress can still be asked for by name.
    StartGroup<SceneAsyncAdditiveOperationGroup>(asyncTaskName, nullptr, std::move(operations));
}

AsyncLoader::Progress AsyncLoader::LoadAssetBundlesAsyncHighPriority(const std::string& asyncTaskName, Action onLoaded,
                                                                     Requests operations) {
    return LoadAssetBundlesAsync(LoadingPriority::High, asyncTaskName, std::move(onLoaded), std::move(operations));
}

AsyncLoader::Progress AsyncLoader::LoadAssetBundlesAsyncNormalPriority(const std::string& asyncTaskName,
                                                                       Action onLoaded, Requests operations) {
    return LoadAssetBundlesAsync(LoadingPriority::Normal, asyncTaskName, std::move(onLoaded), std::move(operations));
}

AsyncLoader::Progress AsyncLoader::LoadAssetBundlesAsyncLowPriority(const std::string& asyncTaskName, Action onLoaded,
                                                                    Requests operations) {
    return LoadAssetBundlesAsync(LoadingPriority::Low, asyncTaskName, std::move(onLoaded), std::move(operations));
}

AsyncLoader::Progress AsyncLoader::LoadAssetBundlesAsync(LoadingPriority priority, const std::string& asyncTaskName,
                                                         Action onLoaded, Requests operations) {
    LoadAssetBundlesAsync(asyncTaskName, std::move(onLoaded), std::move(operations));
    // Comes after the start, so a refused name throws before the priority is touched. The maximum
    // keeps a High set by another load when this one asks for Low.
    Scenes::Get().loadingPriority = std::max(Scenes::Get().loadingPriority, priority);
    return std::make_shared<AsyncLoadProgress>(asyncTaskName, *this);
}

void AsyncLoader::LoadAssetBundlesAsync(const std::string& asyncTaskName, Action onLoaded, Requests operations) {
    StartGroup<AssetBundleAsyncOperationGroup>(asyncTaskName, std::move(onLoaded), std::move(operations));
}

float AsyncLoader::AsyncGroupLoadProgress(const std::string& asyncTaskName) const {
    const auto group = _loadingGroups.find(asyncTaskName);
    // A finished group has no entry and so reads as complete. If its name is used again, an old
    // handle shows the new group's progress.
    return group == _loadingGroups.end() ? 1 : group->second->Progress();
}

void AsyncLoader::ResetLoadingPriority() const {
    // The priority is shared by the groups, so the first of two to finish leaves it as it is and
    // the last one resets it.
    if (_loadingGroups.empty()) Scenes::Get().loadingPriority = LoadingPriority::Normal;
}

AsyncLoader::Progress AsyncLoader::LoadScene(LoadingPriority priority, const std::string& name,
                                             AsyncOperationData operation) {
    LoadSceneAsync(name, {std::move(operation)});
    // Assigned outright, where bundle loads take the maximum: the latest scene load decides.
    Scenes::Get().loadingPriority = priority;
    return std::make_shared<AsyncLoadProgress>(name, *this);
}

template <class Group>
void AsyncLoader::StartGroup(const std::string& name, Action onLoaded, Requests operations) {
    if (_loadingGroups.contains(name)) throw std::invalid_argument("The group \"" + name + "\" is still loading");
    // Captures the name by value, because the caller's string may be gone when loading ends.
    const auto onCompleted = [self = Ref(this), name, onLoaded](AsyncOperationGroup&) {
        if (onLoaded) onLoaded();
        // Tested after `onLoaded`, since that callback may itself destroy the loader; the members
        // must not be touched then.
        if (!self) return;
        self->_loadingGroups.erase(name);
        self->ResetLoadingPriority();
    };
    auto group = std::make_unique<Group>(onCompleted, std::move(operations));
    group->Execute();
    _loadingGroups[name] = std::move(group);
}

}  // namespace Aerovant::Framework::Loading

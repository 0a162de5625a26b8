#pragma once

#include "app/framework/async_operation_group.h"
#include "app/framework/load_progress.h"
#include "engine/core/scenes.h"

namespace Aerovant::Framework::Loading {

/// Runs named groups of additive scene loads or bundle loads, and raises the loading priority while they run.
///
/// A name that is still loading is refused with `std::invalid_argument`, before anything changes.
class AsyncLoader : public Tracked {
public:
    using Requests = std::vector<AsyncOperationData>;
    using Progress = std::shared_ptr<ILoadProgress>;

    Progress LoadSceneAsyncHighPriority(const std::string& asyncTaskName, AsyncOperationData operation);
    Progress LoadSceneAsyncNormalPriority(const std::string& asyncTaskName, AsyncOperationData operation);
    void LoadSceneAsync(const std::string& asyncTaskName, Requests operations);

    Progress LoadAssetBundlesAsyncHighPriority(const std::string& asyncTaskName, Action onLoaded, Requests operations);
    Progress LoadAssetBundlesAsyncNormalPriority(const std::string& asyncTaskName, Action onLoaded,
                                                 Requests operations);
    Progress LoadAssetBundlesAsyncLowPriority(const std::string& asyncTaskName, Action onLoaded, Requests operations);
    /// Never lowers the priority.
    Progress LoadAssetBundlesAsync(LoadingPriority priority, const std::string& asyncTaskName, Action onLoaded,
                                   Requests operations);
    void LoadAssetBundlesAsync(const std::string& asyncTaskName, Action onLoaded, Requests operations);

    /// 1 for a name that is not loading.
    float AsyncGroupLoadProgress(const std::string& asyncTaskName) const;
    /// Back to normal, unless a group is still loading.
    void ResetLoadingPriority() const;

private:
    Progress LoadScene(LoadingPriority priority, const std::string& name, AsyncOperationData operation);
    template <class Group>
    void StartGroup(const std::string& name, Action onLoaded, Requests operations);

    std::map<std::string, std::unique_ptr<AsyncOperationGroup>> _loadingGroups;
};

/// The progress of one of a loader's groups.
class AsyncLoadProgress final : public ILoadProgress {
public:
    AsyncLoadProgress(std::string asyncTaskName, AsyncLoader& asyncLoader)
        : _asyncTaskName(std::move(asyncTaskName)), _asyncLoader(asyncLoader) {}

    std::string LoadName() const override { return _asyncTaskName; }
    float LoadProgress() const override {
        return _asyncLoader ? _asyncLoader->AsyncGroupLoadProgress(_asyncTaskName) : 1;
    }

private:
    std::string _asyncTaskName;
    Ref<AsyncLoader> _asyncLoader;
};

}  // namespace Aerovant::Framework::Loading

#pragma once

#include <string>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/core.h"

namespace Aerovant::Framework::Loading {

/// One request of a group.
struct AsyncOperationData {
    AsyncOperationData(std::string path, int priority) : Uri(std::move(path)), Priority(priority) {}

    std::function<void(AsyncOperation&)> OnCompleted;
    std::string Uri;  ///< a scene's name, or a bundle's path
    int Priority;
};

/// Loads that are started together and complete as one.
class AsyncOperationGroup : public Tracked {
public:
    using Operations = std::vector<std::shared_ptr<AsyncOperation>>;
    using Completion = std::function<void(AsyncOperationGroup&)>;

    /// The completion may destroy the group.
    AsyncOperationGroup(Completion onGroupCompleted, std::vector<AsyncOperationData> operationData)
        : _onGroupCompleted(std::move(onGroupCompleted)), _operationData(std::move(operationData)) {}
    virtual ~AsyncOperationGroup() = default;

    /// A group with no requests completes in the next frame.
    Operations Execute();
    /// The mean over the operations that are still running, so it can fall.
    float Progress() const;

private:
    virtual std::shared_ptr<AsyncOperation> Start(const std::string& uri) = 0;
    void OnOperationCompleted(const AsyncOperationData& request, AsyncOperation& operation);
    Task<> CompleteNextFrame();

    Operations _operations;
    Completion _onGroupCompleted;
    std::vector<AsyncOperationData> _operationData;
};

class SceneAsyncAdditiveOperationGroup final : public AsyncOperationGroup {
    using AsyncOperationGroup::AsyncOperationGroup;
    std::shared_ptr<AsyncOperation> Start(const std::string& uri) override;
};

class AssetBundleAsyncOperationGroup final : public AsyncOperationGroup {
    using AsyncOperationGroup::AsyncOperationGroup;
    std::shared_ptr<AsyncOperation> Start(const std::string& uri) override;
};

class SceneAsyncUnloadOperationGroup final : public AsyncOperationGroup {
    using AsyncOperationGroup::AsyncOperationGroup;
    std::shared_ptr<AsyncOperation> Start(const std::string& uri) override;
};

}  // namespace Aerovant::Framework::Loading

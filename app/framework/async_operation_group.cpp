/*
 * Starts one operation per request and reports once the last has finished. Execute launches them
 * through the subclass's Start and hooks OnOperationCompleted to each; that handler shrinks the
 * shared list, and finding it empty completes the group. The subclasses differ only in the engine
 * call that Start makes.
 */
#include "app/framework/async_operation_group.h"

#include "engine/core/asset_bundle.h"
#include "engine/core/scenes.h"

namespace Aerovant::Framework::Loading {

AsyncOperationGroup::Operations AsyncOperationGroup::Execute() {
    for (const AsyncOperationData& request : _operationData) {
        AsyncOperation& operation = *_operations.emplace_back(Start(request.Uri));
        operation.priority = request.Priority;
        operation.Completed.Add(this, [this, request](AsyncOperation& done) { OnOperationCompleted(request, done); });
    }
    if (_operations.empty()) CompleteNextFrame();
    return _operations;
}

float AsyncOperationGroup::Progress() const {
    float sum = 0;
    // Finished operations have left the list: three at 0.2, 0.4 and 0.9 give 0.5, and once the
    // third completes the other two give 0.3.
    for (const auto& operation : _operations) sum += operation->Progress();
    return _operations.empty() ? 1 : sum / static_cast<float>(_operations.size());
}

void AsyncOperationGroup::OnOperationCompleted(const AsyncOperationData& request, AsyncOperation& operation) {
    // The request's own callback may destroy the group, so `_operations` is read after it only if
    // the group still exists.
    const Lifetime self(this);
    std::erase_if(_operations, [&](const auto& running) { return running.get() == &operation; });
    if (request.OnCompleted) request.OnCompleted(operation);
    // Calls a copy, since destroying the group would destroy the member while it runs.
    if (self.IsAlive() && _operations.empty()) Completion{_onGroupCompleted}(*this);
}

Task<> AsyncOperationGroup::CompleteNextFrame() {
    co_await NextFrame();
    Completion{_onGroupCompleted}(*this);
}

std::shared_ptr<AsyncOperation> SceneAsyncAdditiveOperationGroup::Start(const std::string& uri) {
    return Scenes::Get().LoadAsync(uri, LoadMode::Additive);
}

std::shared_ptr<AsyncOperation> AssetBundleAsyncOperationGroup::Start(const std::string& uri) {
    return AssetBundleRequest::Start(uri);
}

std::shared_ptr<AsyncOperation> SceneAsyncUnloadOperationGroup::Start(const std::string& uri) {
    return Scenes::Get().UnloadAsync(uri);
}

}  // namespace Aerovant::Framework::Loading

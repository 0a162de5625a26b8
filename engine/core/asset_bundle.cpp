/*
 * Reads a bundle file in the background and finishes its request from a coroutine.
 */
#include "engine/core/asset_bundle.h"

#include "engine/core/background.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"

namespace Engine {
namespace {

// Takes both parameters by value, because the coroutine outlives the call to `Start`.
Task<> Read(std::shared_ptr<AssetBundleRequest> request, std::filesystem::path file) {
    const auto reading = RunInBackground([file] { return Files::Read(file); });
    // Even a read that ends at once waits here, so the request never finishes inside `Start`.
    co_await NextFrame();
    try {
        request->bytes = co_await reading;
        if (!request->bytes) Log::Error("There is no asset bundle {}", file.string());
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    // Reached after a failure too, or waiters would hang.
    request->Finish();
}

}  // namespace

std::shared_ptr<AssetBundleRequest> AssetBundleRequest::Start(std::filesystem::path file) {
    const auto request = std::make_shared<AssetBundleRequest>();
    Read(request, std::move(file));
    return request;
}

}  // namespace Engine

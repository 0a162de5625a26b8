#pragma once

#include <functional>
#include <vector>

#include "metagame/velora/types.h"

namespace Velora {

using DataCallback = std::function<void(const std::string& bytes)>;
using ErrorCallback = std::function<void(const VeloraError&)>;

/// Who waits for which reply, and who listens to which push. A request completes at most once.
class EventManager {
public:
    /// Id 0 is ignored, and one that is already waiting throws.
    void AddCallBack(uint32_t id, DataCallback callback, ErrorCallback errorCallBack);
    void InvokeCallBack(uint32_t id, const std::string& data);
    void InvokeErrorCallBack(uint32_t id, const VeloraError& error);
    void ClearCallbacks(uint32_t id);

    void AddOnRouteEvent(const std::string& route, DataCallback callback);
    void RemoveOnRouteEvent(const std::string& route);
    void InvokeOnEvent(const std::string& route, const std::string& data);

    /// Fails every pending request and forgets every push handler.
    void Dispose();

private:
    std::map<uint32_t, DataCallback> _callBackMap;
    std::map<uint32_t, ErrorCallback> _errorCallBackMap;
    std::map<std::string, std::vector<DataCallback>> _eventMap;
};

}  // namespace Velora

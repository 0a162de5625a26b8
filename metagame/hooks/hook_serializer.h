#pragma once

#include "metagame/hooks/hook_target.h"

namespace Brakken::MetagameBase {

/// Carries the arguments and results of hooks in the byte payloads of requests and replies.
class IHookSerializer {
public:
    virtual ~IHookSerializer() = default;

    /// The first object of the payload that is not null, as that type; empty when there is none.
    virtual std::any Unmarshal(std::string_view additionalArgs, const Persistency::JsonType& type) const = 0;
    virtual std::string Marshal(const std::vector<HookResult>& objects) const = 0;
};

using SharedHookSerializer = std::shared_ptr<const IHookSerializer>;

/// The payload is a JSON array of strings, each the JSON text of one object.
class HookJSONSerializer final : public IHookSerializer {
public:
    std::any Unmarshal(std::string_view additionalArgs, const Persistency::JsonType& type) const override;
    std::string Marshal(const std::vector<HookResult>& objects) const override;
};

}  // namespace Brakken::MetagameBase

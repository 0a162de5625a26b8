/*
 * Completes a hook's argument list by decoding the payload for the parameters that the caller left
 * open.
 */
#include "metagame/hooks/hook_pools.h"

namespace Brakken::MetagameBase::inline Hooks {

HookArguments GenerateAdditionalArguments(const HookMethod& method, HookArguments predefined,
                                          std::string_view additionalArgs, const IHookSerializer& serializer) {
    HookArguments arguments = std::move(predefined);
    if (arguments.size() > method.parameters.size()) {
        throw std::invalid_argument("The hook method has fewer parameters than it is given arguments");
    }
    // The list's size is also the next parameter's index: one predefined argument and three
    // parameters leave 1 and 2 to decode.
    while (arguments.size() < method.parameters.size()) {
        arguments.push_back(serializer.Unmarshal(additionalArgs, method.parameters[arguments.size()]));
        if (!arguments.back().has_value()) throw std::runtime_error("Message does not contain all hook arguments");
    }
    return arguments;
}

}  // namespace Brakken::MetagameBase::inline Hooks

/*
 * Refuses a bad hook when it is built: the constructor checks that the method exists, so that
 * Method() can dereference what Find() gives without a test.
 */
#include "metagame/hooks/hook.h"

#include "engine/core/type_name.h"

namespace Brakken::MetagameBase::inline Hooks {

HookBase::HookBase(HookTarget target, std::string methodName)
    : _target(std::move(target)), _methodName(std::move(methodName)) {
    if (!_target.Find(_methodName)) throw std::invalid_argument("Provided hook method doesn't exist");
}

// A method without parameters fails too.
void HookBase::RequireFirstParameter(const std::type_info& type) const {
    const auto& parameters = Method().parameters;
    if (parameters.empty() || parameters.front().id != type) {
        throw std::invalid_argument("First method argument must be of type " + Engine::QualifiedTypeName(type));
    }
}

}  // namespace Brakken::MetagameBase::inline Hooks

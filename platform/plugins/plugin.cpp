/*
 * Passes calls both ways between the program and its plug-ins: Invoke picks a plug-in's method by
 * name and argument count, and SendMessage delivers a text to a named scene object through the
 * world's mailbox. The plug-ins themselves are kept per world.
 */
#include "platform/plugins/plugin.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/mailbox.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"

namespace Platform {

PluginValue Plugin::Invoke(const std::string& method, std::span<const PluginValue> arguments) {
    const auto found = _methods.find({method, arguments.size()});
    if (found == _methods.end()) {
        throw std::logic_error(fmt::format("The plug-in has no method {} of {} arguments", method, arguments.size()));
    }
    // Runs only for a method that exists, and before it; an exception from here keeps the method
    // from running.
    OnCall(method, arguments);
    return found->second(arguments);
}

Plugins& Plugins::Get() {
    return Engine::WorldState<Plugins>();
}

Plugin* Plugins::Find(PluginClass name) {
    const auto& plugins = Get()._plugins;
    const auto found = plugins.find(name);
    return found == plugins.end() ? nullptr : found->second.get();
}

void Plugins::SendMessage(std::string objectName, std::string method, std::string text) {
    // The texts are captured by value because the caller's are gone when the mailbox runs this.
    // The object is looked up only then.
    Engine::World::Current().GetMailbox()->Post([=] {
        const Engine::Object* const object = Engine::Scenes::Get().FindObject(objectName);
        MessageReceiver* const receiver = object ? object->Get<MessageReceiver>() : nullptr;
        if (!receiver) return Engine::Log::Warning("Nothing receives {}.{}", objectName, method);
        try {
            receiver->OnMessage(method, text);
        } catch (const std::invalid_argument& error) {
            // Without the text, which may hold a purchase token.
            Engine::Log::Error("Dropped a malformed {}.{} message: {}", objectName, method, error.what());
        }
    });
}

}  // namespace Platform

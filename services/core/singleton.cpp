/*
 * Connects listeners to the application's pause and quit events, and turns C++ type names into
 * dotted ones.
 */
#include "services/core/singleton.h"

#include "engine/core/log.h"

namespace Orlo {

void ApplicationListener::Enabled() {
    Engine::Application& application = Engine::Application::Get();
    // The handlers capture this, so the subscriptions are bound to the enabled scope and must not
    // outlive the listener.
    application.OnPause.Add(WhileEnabled(),
                            [this](bool paused) { Engine::Log::Guarded([&] { OnApplicationPause(paused); }); });
    application.OnQuit.Add(WhileEnabled(), [this] { Engine::Log::Guarded([this] { OnApplicationQuit(); }); });
}

std::string DottedName(const std::type_info& type) {
    std::string name = Engine::QualifiedTypeName(type);
    // Each pass removes one colon and overwrites the other: "A::B" becomes "A:B" and then "A.B".
    for (size_t at; (at = name.find("::")) != name.npos;) name.erase(at, 1)[at] = '.';
    return name;
}

}  // namespace Orlo

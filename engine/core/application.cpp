/*
 * Holds one world's application state and turns the host's notices into events. The `Notify`
 * methods raise an event only when the state really changes, and do so through `Log::Guarded`.
 */
#include "engine/core/application.h"

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"

namespace Engine {

Application& Application::Get() {
    return WorldState<Application>();
}

void Application::Boot(const std::string& sceneName) {
    BeforeFirstScene();
    Scenes::Get().Load(sceneName);
    AfterFirstScene();
}

const std::filesystem::path& Application::DataFolder() const {
    return World::Current().Options().dataFolder;
}

void Application::Fail(const std::string& reason) {
    if (!_failure) _failure = reason;
    Quit();
}

void Application::NotifyFocus(bool focused) {
    if (std::exchange(_isFocused, focused) != focused) Log::Guarded([&] { OnFocus(focused); });
}

void Application::NotifyPause(bool paused) {
    if (std::exchange(_isPaused, paused) != paused) Log::Guarded([&] { OnPause(paused); });
}

void Application::NotifyQuit() {
    // The flag is set before the event is raised, so handlers already see `IsQuitting` as true,
    // and a second call does nothing.
    if (!std::exchange(_isQuitting, true)) Log::Guarded(OnQuit);
}

}  // namespace Engine

#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace Engine {

/// What the game and the program that hosts it tell each other.
class Application {
public:
    static Application& Get();

    /// Loads the first scene at once, between `BeforeFirstScene` and `AfterFirstScene`.
    void Boot(const std::string& sceneName);

    const std::filesystem::path& DataFolder() const;

    /// Asks the host to end after this frame.
    void Quit() { _isQuitRequested = true; }
    /// Asks the host to end after this frame, and its program to end as one that cannot start: with `reason` on one
    /// line and a failure status. The first reason is the one given.
    void Fail(const std::string& reason);
    /// Why the game cannot go on, once it has failed.
    const std::optional<std::string>& Failure() const { return _failure; }
    bool IsQuitRequested() const { return _isQuitRequested; }
    /// True from `OnQuit` on, while the world is being torn down.
    bool IsQuitting() const { return _isQuitting; }

    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();

    Event<> BeforeFirstScene;
    Event<> AfterFirstScene;
    Event<bool> OnFocus;
    Event<bool> OnPause;
    Event<> OnQuit;
    /// Raised by the game; the host shows the link in a browser.
    Event<const std::string&> OpenUrl;

    Vec2 screenSize{1920, 1080};  ///< pixels; kept current by the host
    float screenDpi = 0;          ///< 0 when unknown
    int targetFrameRate = 60;
    int qualityLevel = 5;  ///< 0 to 5
    bool screenMaySleep = true;

private:
    bool _isFocused = true;
    bool _isPaused = false;
    bool _isQuitRequested = false;
    bool _isQuitting = false;
    std::optional<std::string> _failure;
};

}  // namespace Engine

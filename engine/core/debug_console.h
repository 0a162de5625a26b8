#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace Engine {

/// What the debug console offers. F1 shows and hides it, and the host draws it.
class DebugConsole : public Tracked {
public:
    /// A switch, or with no `isOn` a button.
    struct Option {
        std::string category;
        std::string name;
        Action activate;
        std::function<bool()> isOn;
    };

    /// A record whose fields the inspector shows and changes, by way of its JSON text.
    struct Inspected {
        std::string name;
        std::function<std::string()> read;
        std::function<void(const std::string&)> write;
    };

    DebugConsole();

    static DebugConsole& Get();

    void SetVisible(bool visible);

    Event<bool> OnVisibilityChanged;
    /// Raised by the game; the host puts the text on the system's clipboard.
    Event<const std::string&> CopyToClipboard;

    std::vector<Option> options;  ///< those of one category stand together
    std::optional<Inspected> inspected;
    bool usesRichText = false;

private:
    bool _isVisible = false;
};

}  // namespace Engine

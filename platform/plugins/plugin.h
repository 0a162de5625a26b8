#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"

namespace Platform {

/// The application's foreground window, which many plug-in calls take first.
struct Activity {
    bool operator==(const Activity&) const = default;
};

using HashMap = Engine::OrderedMap<std::string, std::string>;
using TextArray = std::vector<std::string>;
/// An argument or a result of a plug-in call.
using PluginValue = std::variant<std::monostate, bool, int, int64_t, std::string, TextArray, HashMap, Activity>;

/// The bridge class of a native plug-in: static methods that are called by name with positional arguments.
class Plugin : public Engine::Tracked {
public:
    virtual ~Plugin() = default;

    /// Throws when no method has that name and takes such arguments.
    template <class Result = void, class... Args>
    Result Call(const std::string& method, Args&&... args) {
        const std::array<PluginValue, sizeof...(Args)> arguments{PluginValue(std::forward<Args>(args))...};
        [[maybe_unused]] PluginValue result = Invoke(method, arguments);
        if constexpr (!std::is_void_v<Result>) return std::get<Result>(std::move(result));
    }

    /// Adds a method, or replaces the one of that name and number of parameters. It takes its arguments by value; a
    /// `PluginValue` parameter accepts anything.
    template <class Function>
    void Define(std::string method, Function function) {
        DefineTyped(std::move(method), std::function(std::move(function)));
    }

    /// Raised before the method runs.
    Engine::Event<const std::string&, std::span<const PluginValue>> OnCall;

private:
    using Method = std::function<PluginValue(std::span<const PluginValue>)>;

    template <class T>
    static const T& Take(const PluginValue& value) {
        if constexpr (std::is_same_v<T, PluginValue>) {
            return value;
        } else {
            return std::get<T>(value);
        }
    }

    template <class Result, class... Args>
    void DefineTyped(std::string method, std::function<Result(Args...)> function) {
        _methods[{std::move(method), sizeof...(Args)}] = [function](std::span<const PluginValue> arguments) {
            [[maybe_unused]] auto next = arguments.begin();
            const std::tuple<const Args&...> typed{Take<Args>(*next++)...};  // braces fix the order
            if constexpr (std::is_void_v<Result>) {
                std::apply(function, typed);
                return PluginValue();
            } else {
                return PluginValue(std::apply(function, typed));
            }
        };
    }

    PluginValue Invoke(const std::string& method, std::span<const PluginValue> arguments);

    std::map<std::pair<std::string, size_t>, Method> _methods;
};

/// A component that takes the texts which plug-ins send to its object.
class MessageReceiver {
public:
    /// Throws `std::invalid_argument` for a malformed text, which is then logged and dropped.
    virtual void OnMessage(std::string_view method, const std::string& text) = 0;

protected:
    ~MessageReceiver() = default;
};

enum class RuntimePlatform { Editor, Android, Ios };

/// The bridge classes by which the modules find their plug-ins.
enum class PluginClass {
    DeviceInfo,
    Analytics,
    InfoRetriever,
    Monitoring,
    Consent,
    Billing,
    RemoteConfig,
    Notifications
};

/// A world's native plug-ins. It has none until they are installed, and the modules then skip every call.
class Plugins {
public:
    static Plugins& Get();

    /// Null where there are no plug-ins.
    static Plugin* Find(PluginClass name);

    /// Without the plug-in the call is skipped, and answers empty, false or 0.
    template <class Result = void, class... Args>
    static Result Call(PluginClass name, const std::string& method, Args&&... args) {
        Plugin* const plugin = Find(name);
        return plugin ? plugin->Call<Result>(method, std::forward<Args>(args)...) : Result();
    }

    void Install(PluginClass name, std::unique_ptr<Plugin> plugin) { _plugins[name] = std::move(plugin); }

    /// How a plug-in answers later: at the start of the next frame the text reaches the object of that name.
    static void SendMessage(std::string objectName, std::string method, std::string text);

    /// Whose settings and rules apply.
    RuntimePlatform platform = RuntimePlatform::Editor;

private:
    std::map<PluginClass, std::unique_ptr<Plugin>> _plugins;
};

}  // namespace Platform

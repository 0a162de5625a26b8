#pragma once

namespace Aerovant::Core {

enum class ControlScheme { Basic, Hybrid };

/// The control options in force. They start as the saved ones, and a change lasts only once it is saved.
struct Settings {
    static Settings& Get();
    static void Load();
    static void Save();

    bool AutoCalibrateGyro = false;
    bool InvertYAxis = false;
    bool SpringThrustLever = false;
    ControlScheme DefaultControlScheme = ControlScheme::Basic;
};

}  // namespace Aerovant::Core

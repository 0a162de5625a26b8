/*
 * Starts the windowed game. The options land in local variables, and the body given to the command
 * line tests the size, the settings file and the data folder before it builds anything, so a wrong
 * one throws before there is a world or a window. Then the world, the settings, the host and the
 * content are set up in that order, and the host runs.
 */
#include <cstdio>
#include <random>

#include <fmt/format.h>
#include <unistd.h>

#include "content/boot.h"
#include "engine/core/files.h"
#include "engine/desktop/host.h"
#include "engine/desktop/window.h"
#include "platform/client_settings.h"
#include "platform/command_line.h"

namespace {

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size;
    char rest = 0;
    constexpr glm::ivec2 smallest = Engine::Desktop::Window::MinimumSize;
    // The final %c catches trailing text: 1280x720 fills two fields and passes, 1280x720p fills
    // three and is refused. The width of 5 keeps the numbers within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 || size.x < smallest.x ||
        size.y < smallest.y) {
        throw std::invalid_argument(fmt::format("--size takes WIDTHxHEIGHT, from {}x{} up", smallest.x, smallest.y));
    }
    return size;
}

void PrepareDataFolder(const std::string& folder) {
    std::error_code ignored;
    // The error is dropped because the check below decides: it also catches a file of that name
    // and a folder without write permission.
    std::filesystem::create_directories(folder, ignored);
    if (!std::filesystem::is_directory(folder, ignored) || access(folder.c_str(), W_OK) != 0) {
        throw std::runtime_error("Cannot write to " + folder + ": choose another folder with --data-dir");
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Engine;
    using Platform::ClientSettings;

    std::string settingsFile, dataFolder = Files::DefaultDataFolder(), size = "1280x720";
    Platform::CommandLine commandLine("aerovant", "Three-against-three jet combat.");
    commandLine.AddOption("--settings", settingsFile,
                          "The backend's client-settings.json; by default the one in the data folder");
    commandLine.AddOption("--data-dir", dataFolder, "Where the account and the preferences are kept");
    commandLine.AddOption("--size", size, "The window's size");

    return commandLine.Run(argc, argv, [&] {
        const glm::ivec2 windowSize = ParseSize(size);
        // Only a file named by --settings must exist; the default path is not tested here.
        if (!settingsFile.empty() && !std::filesystem::exists(settingsFile)) {
            throw std::runtime_error("There is no " + settingsFile +
                                     ": give --settings the file that the backend wrote");
        }
        PrepareDataFolder(dataFolder);

        World world({.dataFolder = dataFolder, .randomSeed = std::random_device()()});
        ClientSettings::Current() =
            ClientSettings::Load(settingsFile.empty() ? dataFolder + "/" + ClientSettings::FileName : settingsFile);
        Desktop::Host host(world, "Aerovant", windowSize);
        Aerovant::Content::RegisterContent();
        Aerovant::Content::Boot();
        host.Run();
    });
}

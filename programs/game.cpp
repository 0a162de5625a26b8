#include <cstdio>
#include <random>

#include "app/widgets/loading_view_controller.h"
#include "content/screens/common_screens.h"
#include "engine/core/files.h"
#include "engine/desktop/host.h"
#include "platform/command_line.h"

namespace {

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 || size.x < 320 || size.y < 180) {
        throw std::invalid_argument("--size takes WIDTHxHEIGHT, from 320x180 up");
    }
    return size;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Aerovant;

    std::string dataFolder = Files::DefaultDataFolder(), size = "1280x720";
    Platform::CommandLine commandLine("aerovant", "Three-against-three jet combat.");
    commandLine.AddOption("--data-dir", dataFolder, "Where the account and the preferences are kept");
    commandLine.AddOption("--size", size, "The window's size");

    return commandLine.Run(argc, argv, [&] {
        World world({.dataFolder = dataFolder, .randomSeed = std::random_device()()});
        Desktop::Host host(world, "Aerovant", ParseSize(size));
        Framework::Create<Views::Loading::LoadingViewController>(Content::BuildLoadingView).PresentImplementation();
        host.Run();
    });
}

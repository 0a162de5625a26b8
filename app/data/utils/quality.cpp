/*
 * Writes a frame rate of 60 and a quality level to the application; SDK 25, for example, gives 4.
 */
#include "app/data/utils/quality.h"

#include "engine/core/application.h"
#include "services/core/device_info.h"

namespace Aerovant::Utils {

void Quality::Setup() {
    Engine::Application& application = Engine::Application::Get();
    application.targetFrameRate = 60;
    application.qualityLevel = LevelFor(Orlo::DeviceInfo::SystemSdkInt());
}

}  // namespace Aerovant::Utils

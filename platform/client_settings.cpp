#include "platform/client_settings.h"

#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/world.h"
#include "platform/text.h"

namespace Platform {

ClientSettings& ClientSettings::Current() {
    return Engine::WorldState<ClientSettings>();
}

ClientSettings ClientSettings::Load(const std::filesystem::path& path) {
    const std::string text = Engine::Files::Read(path).value_or("");
    if (Text::Trim(text).empty()) return {};
    try {
        return Engine::Json::Parse<ClientSettings>(text);
    } catch (const Engine::Json::Error& error) {
        throw std::runtime_error(fmt::format("{} is not a settings file ({}): copy it from the backend's data folder",
                                             path.string(), error.what()));
    }
}

void ClientSettings::Save(const std::filesystem::path& path) const {
    Engine::Files::WriteAtomically(path, Engine::Json::ToText(*this) + '\n');
}

}  // namespace Platform

/*
 * Loads the build's description when the manager is created, parses it into BuildInfoData and logs
 * it. It then swaps the build number kept in the preferences for the current one, holding the old
 * one in memory for this run. Parse and ToString both walk VisitProperties, so they agree on names
 * and order.
 */
#include "services/core/build_info.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "services/core/module_data.h"
#include "services/core/parameters.h"

namespace Orlo {
namespace {

namespace Text = Platform::Text;

constexpr std::string_view Header = "[BuildInfo]";
constexpr const char* LastRunKey = "LastRunBuildNumber";

// The one list of properties: a new field has to be added here to be both read and written. The
// data is const when ToString calls this, and the visitor picks the treatment by the type of the
// property.
void VisitProperties(auto& data, auto visit) {
    visit("AppVersion", data.AppVersion);
    visit("BuildNumber", data.BuildNumber);
    visit("BuildDate", data.BuildDate);
    visit("IsRetail", data.IsRetail);
    visit("IsEngineDevelopment", data.IsEngineDevelopment);
    visit("CompanyName", data.CompanyName);
    visit("ProductName", data.ProductName);
    visit("iPhoneBundleIdentifier", data.iPhoneBundleIdentifier);
}

void Assign(std::string& property, std::string_view value) {
    property = value;
}

void Assign(bool& property, std::string_view value) {
    const std::optional<bool> flag = Text::ParseBool(value);
    if (!flag) throw std::invalid_argument(fmt::format("\"{}\" is neither True nor False", value));
    property = *flag;
}

}  // namespace

BuildInfoData BuildInfoData::Parse(std::string_view text) {
    // The first line must equal the header exactly, whether it ends in a line feed, a carriage
    // return or the end of the text.
    if (text.substr(0, text.find_first_of("\r\n")) != Header) throw std::invalid_argument("Not a BuildInfo");
    BuildInfoData data;
    for (const std::string_view line : Text::Split(text, '\n')) {
        // Only the first colon separates, so "BuildDate: 10:30" keeps the value "10:30". Lines
        // without a colon, such as the header, and unknown names are skipped; when a name comes
        // twice, the last value wins.
        const size_t colon = line.find(':');
        if (colon == line.npos) continue;
        VisitProperties(data, [&](std::string_view name, auto& property) {
            if (name == line.substr(0, colon)) Assign(property, Text::Trim(line.substr(colon + 1)));
        });
    }
    return data;
}

std::string BuildInfoData::ToString() const {
    std::string text = fmt::format("{}\n", Header);
    VisitProperties(*this, [&](std::string_view name, const AnyValue& value) {
        text += fmt::format("{}: {}\n", name, ToText(value));
    });
    return text;
}

const BuildInfoData* BuildInfo::Data() {
    const BuildInfo* const instance = Instance();
    return instance && instance->_data ? &*instance->_data : nullptr;
}

void BuildInfo::Created() {
    Managed::Created();
    const auto* const description = Engine::Resources::Get().Load<TextAsset>(ResourceName);
    if (!description) return;
    _data = BuildInfoData::Parse(description->text);
    Engine::Log::Info("{}", _data->ToString());

    Platform::KeyValueStore& preferences = Platform::Preferences();
    // The old number must be read before the new one is stored. With "41" stored and build "42"
    // running, HasBuildNumberChanged is true for the whole of this run and false in the next run
    // of the same build.
    _lastRunBuildNumber = preferences.GetString(LastRunKey);
    Engine::Log::Info("Last run build number: {}", _lastRunBuildNumber);
    preferences.SetString(LastRunKey, _data->BuildNumber);
    preferences.Save();
}

}  // namespace Orlo

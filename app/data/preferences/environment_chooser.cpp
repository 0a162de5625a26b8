/*
 * Answers for the game server's host and port by forwarding to the object that
 * CurrentEnvironment() returns, which is the production one, so both come from the client
 * settings. The environment objects hold no data of their own: the stack number and the local
 * address are read from the preferences at each call. Every setter writes one preference and saves
 * it at once.
 */
#include "app/data/preferences/environment_chooser.h"

#include <fmt/format.h>

#include "platform/client_settings.h"
#include "platform/preferences.h"
#include "platform/text.h"

namespace Aerovant::Core::inline Environment {
namespace {

using Platform::ClientSettings;
using Platform::Preferences;

constexpr const char* CurrentEnvironmentKey = "environmenthooser::currentenvironmentkey";
// A stored value is found again only under the same string, so respelling this key would send
// CurrentStack() back to "00".
constexpr const char* CurrentStackKey = "stagenvironment::currentstackkey";
constexpr const char* ServerUrlKey = "localenvironment::serverurlkey";
constexpr const char* ServerPortKey = "localenvironment::serverportkey";

}  // namespace

std::string ProdEnvironment::VeloraServerURL() const {
    return ClientSettings::Current().gameServer.host;
}
int ProdEnvironment::VeloraServerPort() const {
    return ClientSettings::Current().gameServer.port;
}

std::string StagEnvironment::VeloraServerURL() const {
    return ClientSettings::Current().gameServer.stagingHost;
}
int StagEnvironment::VeloraServerPort() const {
    // The stack's digits are appended as text, not added: stack "07" gives "4007" and so port
    // 4007.
    const auto port = Platform::Text::ParseInteger("40" + CurrentStack());
    // Text that is no number, or one too large for an int, gives 4000, the same port as the
    // default stack "00".
    return port && *port <= INT32_MAX ? static_cast<int>(*port) : 4000;
}
std::string StagEnvironment::CurrentStack() const {
    return Preferences().GetString(CurrentStackKey, "00");
}

std::string LocalEnvironment::VeloraServerURL() const {
    return Preferences().GetString(ServerUrlKey, "127.0.0.1");
}
int LocalEnvironment::VeloraServerPort() const {
    return Preferences().GetInt(ServerPortKey, 3250);
}

namespace EnvironmentChooser {

EnvironmentMode CurrentEnvironmentMode() {
    return EnvironmentMode::Prod;
}
const IEnvironment& CurrentEnvironment() {
    return prodEnvironment;
}
std::string VeloraServerURL() {
    return CurrentEnvironment().VeloraServerURL();
}
int VeloraServerPort() {
    return CurrentEnvironment().VeloraServerPort();
}
std::string CurrentStack() {
    return stagEnvironment.CurrentStack();
}

void SetCurrentEnvironment(EnvironmentMode mode) {
    Preferences().SetInt(CurrentEnvironmentKey, static_cast<int>(mode));
    Preferences().Save();
}
void SetCurrentStack(int stack) {
    // Padding to two digits keeps the port at four: 7 is stored as "07" and leads to 4007, where a
    // bare "7" would lead to 407.
    Preferences().SetString(CurrentStackKey, fmt::format("{:02}", stack));
    Preferences().Save();
}
void SetLocalServerURL(const std::string& host) {
    Preferences().SetString(ServerUrlKey, host);
    Preferences().Save();
}
void SetLocalServerPort(int port) {
    Preferences().SetInt(ServerPortKey, port);
    Preferences().Save();
}

}  // namespace EnvironmentChooser
}  // namespace Aerovant::Core::inline Environment

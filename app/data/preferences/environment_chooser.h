#pragma once

#include <string>

namespace Aerovant::Core::inline Environment {

/// Where one deployment of the game server listens.
class IEnvironment {
public:
    virtual ~IEnvironment() = default;
    virtual std::string VeloraServerURL() const = 0;
    virtual int VeloraServerPort() const = 0;
};

/// The server that the settings file names.
class ProdEnvironment final : public IEnvironment {
public:
    std::string VeloraServerURL() const override;
    int VeloraServerPort() const override;
};

/// One of the numbered stacks on the staging host.
class StagEnvironment final : public IEnvironment {
public:
    std::string VeloraServerURL() const override;
    int VeloraServerPort() const override;
    std::string CurrentStack() const;
};

/// A developer's own server, kept in the preferences.
class LocalEnvironment final : public IEnvironment {
public:
    std::string VeloraServerURL() const override;
    int VeloraServerPort() const override;
};

/// Says which game server to talk to. That is production, whatever has been stored for the other two.
namespace EnvironmentChooser {

enum class EnvironmentMode { Stag, Local, Prod };
inline constexpr int DefaultEnvironmentNumber = 0;

inline const ProdEnvironment prodEnvironment;
inline const StagEnvironment stagEnvironment;
inline const LocalEnvironment localEnvironment;

EnvironmentMode CurrentEnvironmentMode();
const IEnvironment& CurrentEnvironment();
std::string VeloraServerURL();
int VeloraServerPort();
std::string CurrentStack();

void SetCurrentEnvironment(EnvironmentMode mode);
void SetCurrentStack(int stack);
void SetLocalServerURL(const std::string& host);
void SetLocalServerPort(int port);

}  // namespace EnvironmentChooser
}  // namespace Aerovant::Core::inline Environment

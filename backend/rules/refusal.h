#pragma once

#include <stdexcept>
#include <string>

namespace Backend {

namespace Codes {
inline constexpr char Malformed[] = "AV-400";
inline constexpr char NotLoggedIn[] = "AV-401";
inline constexpr char Forbidden[] = "AV-403";
inline constexpr char NotFound[] = "AV-404";
inline constexpr char Conflict[] = "AV-409";
inline constexpr char UpdateRequired[] = "AV-426";
inline constexpr char ServerFault[] = "AV-500";
inline constexpr char Maintenance[] = "AV-503";
inline constexpr char NotEnoughCurrency[] = "AV-CURR-000";
inline constexpr char NotEnoughEnergy[] = "AV-ENRG-000";
}  // namespace Codes

/// Turns a request down. It unwinds the request's transaction, so a refused request changes nothing.
class Refusal : public std::runtime_error {
public:
    Refusal(const char* code, const char* reason) : runtime_error(reason), _code(code) {}

    const char* Code() const { return _code; }

private:
    const char* _code;
};

inline void Require(bool holds, const char* code, const char* reason) {
    if (!holds) throw Refusal(code, reason);
}

}  // namespace Backend

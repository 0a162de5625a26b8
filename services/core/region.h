#pragma once

#include "services/core/singleton.h"

namespace Orlo {

/// The device's region, language and time zone, read again whenever the player leaves or returns.
class Region : public AutoCreateSingleton<Region> {
public:
    /// Such as "FR".
    static std::string Id() { return Read(&Region::_id); }
    /// Such as "fr".
    static std::string Locale() { return Read(&Region::_locale); }
    static std::string TimeZone() { return Read(&Region::_timeZone); }
    static void UpdateInfo();

    void Created() override { Refresh(); }

private:
    static std::string Read(std::string Region::*field);
    void OnApplicationPause(bool) override { Refresh(); }
    void Refresh();

    std::string _id;
    std::string _locale;
    std::string _timeZone;
};

}  // namespace Orlo

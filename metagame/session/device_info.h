/*
 * Defines one interface for the device's values with two implementations: a live one that asks its
 * sources at each call, and a snapshot that holds plain strings. `MetagameClient` reads the
 * interface in its constructor to fill the handshake options, so either can be given to it.
 */
#pragma once

#include <string>

namespace Brakken::MetagameBase {

/// What the handshake tells the server about the device.
class IDeviceInfoRetriever {
public:
    virtual ~IDeviceInfoRetriever() = default;

    /// The id of the first install.
    virtual std::string FIU() const = 0;
    virtual std::string BundleId() const = 0;
    virtual std::string DeviceType() const = 0;
    virtual std::string OSVersion() const = 0;
    virtual std::string Region() const = 0;
    virtual std::string Language() const = 0;
    // `MetagameClient` does not copy this one into its handshake options.
    virtual std::string AdId() const = 0;
};

// Supplies the two ids that `DeviceInfoRetriever` does not take from the platform and services
// modules.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual std::string FirstInstallId() const = 0;
    virtual std::string AdId() const = 0;
};

/// Asks the modules for each value anew.
class DeviceInfoRetriever final : public IDeviceInfoRetriever {
public:
    /// `analytics` must outlive the retriever.
    explicit DeviceInfoRetriever(const IAnalytics& analytics) : _analytics(analytics) {}

    std::string FIU() const override { return _analytics.FirstInstallId(); }
    // The bodies that need the platform and services headers are in the source file, which keeps
    // those headers out of everything that includes this one.
    std::string BundleId() const override;
    std::string DeviceType() const override;
    std::string OSVersion() const override;
    std::string Region() const override;
    std::string Language() const override;
    std::string AdId() const override { return _analytics.AdId(); }

private:
    // Held by reference and asked again at each call, so an id that changes later is seen here,
    // but not in a `DeviceInfo` taken before.
    const IAnalytics& _analytics;
};

/// The values as they were at one moment.
struct DeviceInfo final : IDeviceInfoRetriever {
    // Leaves all the strings empty, to be filled through the public fields.
    DeviceInfo() = default;
    explicit DeviceInfo(const IDeviceInfoRetriever& source);

    std::string FIU() const override { return fiu; }
    std::string BundleId() const override { return bundleId; }
    std::string DeviceType() const override { return deviceType; }
    std::string OSVersion() const override { return osVersion; }
    std::string Region() const override { return region; }
    std::string Language() const override { return language; }
    std::string AdId() const override { return adId; }

    std::string fiu;
    std::string bundleId;
    std::string deviceType;
    std::string osVersion;
    std::string region;
    std::string language;
    std::string adId;
};

}  // namespace Brakken::MetagameBase

#pragma once

#include "matchnet/models/damage_source.h"

// What the players of a match tell each other. Decoding checks only the form: a team, an index or a coordinate can
// hold whatever the sender put there.
namespace Aerovant::Networking::inline Models {

struct JetCreateArgs final : Scheme::ISerializable {
    std::string Id;
    std::string PlayerName;
    std::string MatchJetDataJson;
    std::string PlayerCountryCode;
    int64_t PlayerXp = 0;
    int32_t SpawnIndex = 0;
    int32_t Score = 0;
    Quat Rotation;
    Vec3 Position;
    Gameplay::TeamType Team{};

    void OnSerialize(Scheme& scheme) override;
};

struct JetSyncArgs final : Scheme::ISerializable {
    Quat Rotation;
    Vec3 Position;
    Vec3 PhysicsVelocity;

    void OnSerialize(Scheme& scheme) override;
};

struct JetTakeDamageArgs final : Scheme::ISerializable {
    float Damage = 0;
    std::optional<DamageSource> Source;  ///< none for a crash

    void OnSerialize(Scheme& scheme) override;
};

struct MissileCreateArgs final : Scheme::ISerializable {
    std::string Id;
    std::string TargetId;
    std::string ShooterId;
    Quat Rotation;
    Vec3 Position;
    Gameplay::TeamType Team{};

    void OnSerialize(Scheme& scheme) override;
};

struct MissileSyncArgs final : Scheme::ISerializable {
    Quat Rotation;
    Vec3 Position;

    void OnSerialize(Scheme& scheme) override;
};

struct ShipTakeDamageArgs final : Scheme::ISerializable {
    int32_t PartIndex = 0;
    float Damage = 0;
    std::string SourceId;

    void OnSerialize(Scheme& scheme) override;
};

/// A single value as a payload. It converts to and from the plain value.
template <class T>
class SerializableValue : public Scheme::ISerializable {
public:
    SerializableValue(T value = {}) : _value(value) {}
    operator T() const { return _value; }

    void OnSerialize(Scheme& scheme) override { scheme.Set(_value); }

private:
    T _value;
};

using SerializableInt = SerializableValue<int32_t>;

class SerializableBool final : public SerializableValue<bool> {
public:
    using SerializableValue::SerializableValue;

    static const SerializableBool True;
    static const SerializableBool False;
};

}  // namespace Aerovant::Networking::inline Models

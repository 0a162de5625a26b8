#pragma once

#include "netlib/scheme/scheme.h"

namespace SchemeSerialization {

/// The writing direction of a `Scheme`. Each `Write…` is its setter for a value that need not be a variable.
class SchemeWriter final : public Scheme {
public:
    SchemeWriter();

    /// Every byte written so far.
    Bytes ToBinary() const& { return _output; }
    Bytes ToBinary() && { return std::move(_output); }

    using Scheme::Set;
    using Scheme::SetFixedSize;
    void Set(bool& value) override;
    void Set(std::string& value) override;
    void Set(Bytes& bytes, int32_t /*maxLength*/) override { Write(bytes); }
    void SetFixedSize(std::span<uint8_t> bytes) override { WriteFixedSize(bytes); }
    void SetPackage(SchemeProtocol& protocol, std::unique_ptr<ISerializable>& message) override;

    /// A number, bool, string, vector, rotation or message.
    template <class T>
    void Write(const T& value) {
        if constexpr (std::derived_from<T, ISerializable>) {
            SetInto(Walkable(value));
        } else {
            Set(Walkable(value));
        }
    }

    void Write(const Bytes& bytes);

    /// A list or a dictionary.
    template <class Collection, class Callback>
    void Write(const Collection& collection, Callback callback) {
        Set(Walkable(collection), callback, DefaultMaxLength);
    }

    void WriteFixedSize(ByteView bytes);

    template <class Array, class Callback>
    void WriteFixedSize(const Array& array, Callback callback) {
        SetFixedSize(Walkable(array), callback);
    }

    template <class T, class Callback>
    void WriteNullable(const std::optional<T>& value, Callback callback) {
        SetNullable(Walkable(value), callback);
    }

    void WriteCompressedSigned(int64_t value) { SetVlq(value); }
    void WriteCompressedUnsigned(uint64_t value) { SetVlq(value); }
    void WriteBits(uint64_t value, int bits) { ExchangeBits(value, bits); }
    void WritePackage(SchemeProtocol& protocol, const ISerializable* message);

    void WriteLossy(float value, float min, float max, int bits) { SetLossy(value, min, max, bits); }
    /// These three take 16 bits an axis, and are read back axis by axis with `ReadLossyFloat`.
    void WriteLossy(Engine::Vec2 value, Engine::Vec2 min, Engine::Vec2 max);
    void WriteLossy(Engine::Vec3 value, Engine::Vec3 min, Engine::Vec3 max);
    /// Euler angles from -360 to 360.
    void WriteLossy(Engine::Quat rotation);

private:
    /// One walk serves both directions, so it takes its fields as variables; a writer never changes them.
    template <class T>
    static T& Walkable(const T& value) {
        return const_cast<T&>(value);
    }

    void SetVlq(uint64_t& value) override;
    void SetVlq(int64_t& value) override;

    Bytes _output;
    size_t _flagsPosition = 0;
    int _flagsBit = BitsPerFlagsByte;
};

}  // namespace SchemeSerialization

#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace SchemeSerialization {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

class SchemeProtocol;
class SchemeReader;
class SchemeWriter;

/// Input that no walk can have written, or a value that the format cannot carry.
class InvalidDataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class EndOfDataError : public InvalidDataError {
public:
    EndOfDataError() : InvalidDataError("[SchemeReader] Corrupted data? Unexpected end of data!") {}
};

template <class T>
concept FixedWidth = std::is_arithmetic_v<T> && !std::same_as<T, bool>;

template <class T>
concept Dictionary = requires {
    typename T::mapped_type;
};

/// The symmetric binary serializer. A message walks its fields once, in `OnSerialize`: a `SchemeWriter` appends each
/// field and leaves it alone, a `SchemeReader` fills it in. The bytes carry no names, tags or versions, so they mean
/// something only to the walk that wrote them.
class Scheme {
public:
    static constexpr int32_t DefaultMaxLength = 16000;
    static constexpr int MaxLossyBits = 30;

    class ISerializable {
    public:
        virtual ~ISerializable() = default;
        virtual void OnSerialize(Scheme& scheme) = 0;
    };

    /// What the callback of a collection or a nullable is handed; it calls one setter on `Value`.
    template <class T>
    struct Slot {
        T Value{};
    };

    template <class K, class V>
    struct Association {
        K Key{};
        V Value{};
    };

    class VlqEncoding;

    bool IsWriting() const { return _isWriting; }
    bool IsReading() const { return !_isWriting; }

    // Single values

    template <FixedWidth T>
    void Set(T& value) {
        static_assert(std::endian::native == std::endian::little);
        SetFixedSize({reinterpret_cast<uint8_t*>(&value), sizeof value});
    }

    /// One bit: eight bools share the byte that stands where the first of them was written.
    virtual void Set(bool& value) = 0;
    virtual void Set(std::string& value) = 0;
    void Set(Engine::Vec2& value);
    void Set(Engine::Vec3& value);
    /// Travels as Euler angles, so it arrives as the same rotation but not always as the same four numbers.
    void Set(Engine::Quat& value);

    /// Sends `value`, usually an enumeration, as a `Wire`.
    template <FixedWidth Wire, class T>
    void SetAs(T& value) {
        auto wire = static_cast<Wire>(value);
        Set(wire);
        if (IsReading()) value = static_cast<T>(wire);
    }

    /// Small numbers take few bytes. Signed values below -2^62 do not survive.
    template <std::integral T>
    void SetCompressed(T& value) {
        std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t> wide = value;
        SetVlq(wide);
        if (IsReading()) value = static_cast<T>(wide);
    }

    template <std::unsigned_integral T>
    void SetBits(T& value, int bits) {
        const uint64_t wide = ExchangeBits(value, bits);
        if (IsReading()) value = static_cast<T>(wide);
    }

    /// Rounds to one of about 2^bits steps from `min` to `max`; what lies outside arrives as the nearer end.
    void SetLossy(float& value, float min, float max, int bits);

    /// For a walk whose two directions differ.
    void Set(const std::function<void(SchemeWriter&)>& write, const std::function<void(SchemeReader&)>& read);

    // Messages

    template <std::derived_from<ISerializable> T>
    void Set(T& message) {
        if (IsReading()) message = T();
        message.OnSerialize(*this);
    }

    /// A message that must be there by the time it is written. `SetNullable` is for one that may be missing.
    template <std::derived_from<ISerializable> T>
    void Set(std::optional<T>& message) {
        if (IsReading()) message.emplace();
        SetInto(message ? &*message : nullptr);
    }

    /// Reads into the message as it is, so fields that its walk skips keep their values.
    void SetInto(ISerializable& message) { message.OnSerialize(*this); }
    void SetInto(ISerializable* message);

    template <class T, class Callback>
    void SetNullable(std::optional<T>& value, Callback callback) {
        bool isPresent = value.has_value();
        Set(isPresent);
        if (isPresent) {
            Slot<T> slot{IsWriting() ? *value : T{}};
            callback(slot);
            if (IsReading()) value = std::move(slot.Value);
        } else if (IsReading()) {
            value.reset();
        }
    }

    /// A message of any type of the protocol, or null, behind its type code.
    virtual void SetPackage(SchemeProtocol& protocol, std::unique_ptr<ISerializable>& message) = 0;

    // Collections. Only the reader heeds `maxLength`.

    virtual void Set(Bytes& bytes, int32_t maxLength) = 0;
    virtual void SetFixedSize(std::span<uint8_t> bytes) = 0;

    template <class T, class Callback>
    void Set(std::vector<T>& list, Callback callback, int32_t maxLength) {
        const size_t count = ExchangeCount(list.size(), maxLength);
        if (IsWriting()) return SetFixedSize(list, callback);
        list.clear();
        for (size_t i = 0; i < count; ++i) {  // grown one by one, since the count may be a lie
            Slot<T> slot;
            callback(slot);
            list.push_back(std::move(slot.Value));
        }
    }

    template <Dictionary Map, class Callback>
    void Set(Map& dictionary, Callback callback, int32_t maxLength) {
        const size_t count = ExchangeCount(dictionary.size(), maxLength);
        Association<typename Map::key_type, typename Map::mapped_type> entry;
        if (IsWriting()) {
            for (const auto& [key, value] : dictionary) callback(entry = {key, value});
            return;
        }
        dictionary.clear();
        for (size_t i = 0; i < count; ++i) {
            callback(entry);
            dictionary.insert_or_assign(entry.Key, entry.Value);
        }
    }

    /// A list or a dictionary, always capped at `DefaultMaxLength`.
    template <class Collection, class Callback>
    void SetInto(Collection& collection, Callback callback, int32_t /*maxLength*/) {
        Set(collection, callback, DefaultMaxLength);
    }

    /// Sends no count. The reader's callback finds the present element in its slot.
    template <class Array, class Callback>
    void SetFixedSize(Array& array, Callback callback) {
        for (auto&& element : array) {
            Slot<typename Array::value_type> slot{element};
            callback(slot);
            if (IsReading()) element = std::move(slot.Value);
        }
    }

protected:
    static constexpr int BitsPerFlagsByte = 8;

    explicit Scheme(bool isWriting) : _isWriting(isWriting) {}
    ~Scheme() = default;

    static float ToRangeRatio(float value, float min, float max);
    static float FromRangeRatio(float ratio, float min, float max);

    /// Each of these returns what is on the wire: the writer's own value, or the one that the reader found.
    size_t ExchangeCount(size_t count, int32_t maxLength);
    uint64_t ExchangeBits(uint64_t value, int bits);

private:
    virtual void SetVlq(uint64_t& value) = 0;
    virtual void SetVlq(int64_t& value) = 0;

    bool _isWriting;
};

}  // namespace SchemeSerialization

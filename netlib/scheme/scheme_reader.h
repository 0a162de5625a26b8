/*
 * Offers each setter of the symmetric walk as a function that returns its value, for code that
 * only reads. The scalar forms go through `Read`, which fills a fresh value with `Set`, and the
 * collection forms pass their callback on to the base class. They all draw on one input view and
 * one flags byte, so calls have to follow the writer's order, types and widths exactly.
 */
#pragma once

#include "netlib/scheme/scheme.h"

namespace SchemeSerialization {

/// The reading direction of a `Scheme`. Each `Read…` is its setter with the value as the result.
///
/// It is safe on any input: what is malformed throws `InvalidDataError`, after which the reader is of no more use.
class SchemeReader final : public Scheme {
public:
    /// `binary` has to outlive the reader.
    explicit SchemeReader(ByteView binary) : Scheme(false), _input(binary) {}
    // A temporary buffer would be gone after the constructor, leaving `_input` dangling.
    explicit SchemeReader(Bytes&&) = delete;

    using Scheme::Set;
    using Scheme::SetFixedSize;
    void Set(bool& value) override;
    void Set(std::string& value) override;
    void Set(Bytes& bytes, int32_t maxLength) override;
    void SetFixedSize(std::span<uint8_t> bytes) override;
    void SetPackage(SchemeProtocol& protocol, std::unique_ptr<ISerializable>& message) override;

    template <class T>
    T Read() {
        T value{};
        if constexpr (std::derived_from<T, ISerializable>) {
            // The value is fresh already, so this skips the reset that `Set` does for a message.
            ReadInto(value);
        } else {
            Set(value);
        }
        return value;
    }

    void ReadInto(ISerializable& message) { SetInto(message); }

    int8_t ReadSByte() { return Read<int8_t>(); }
    int16_t ReadShort() { return Read<int16_t>(); }
    int32_t ReadInt() { return Read<int32_t>(); }
    int64_t ReadLong() { return Read<int64_t>(); }
    uint8_t ReadByte() { return Read<uint8_t>(); }
    uint16_t ReadUShort() { return Read<uint16_t>(); }
    uint32_t ReadUInt() { return Read<uint32_t>(); }
    uint64_t ReadULong() { return Read<uint64_t>(); }
    float ReadFloat() { return Read<float>(); }
    double ReadDouble() { return Read<double>(); }
    // Takes one bit, and a byte of input only when the current flags byte is used up.
    bool ReadBool() { return Read<bool>(); }
    std::string ReadString() { return Read<std::string>(); }
    Engine::Vec2 ReadVector2() { return Read<Engine::Vec2>(); }
    Engine::Vec3 ReadVector3() { return Read<Engine::Vec3>(); }
    // Takes 12 bytes, three Euler angles, and not four floats.
    Engine::Quat ReadQuaternion() { return Read<Engine::Quat>(); }

    // Pairs with `SetCompressed` on a signed type, the unsigned one below with an unsigned type.
    int64_t ReadCompressedSigned();
    uint64_t ReadCompressedUnsigned();
    // The 0 is a placeholder that the reader ignores. Asking for more than 64 bits throws
    // `std::invalid_argument`, not `InvalidDataError`.
    uint64_t ReadNBits(int bits) { return ExchangeBits(0, bits); }
    float ReadLossyFloat(float min, float max, int bits);
    Bytes ReadByteArray(int32_t maxLength);
    void ReadFixedByteArray(std::span<uint8_t> bytes) { SetFixedSize(bytes); }
    std::unique_ptr<ISerializable> ReadPackage(SchemeProtocol& protocol);

    // A count above `maxLength` throws before the old contents are cleared. If an element fails
    // later, the list holds those read so far.
    template <class T, class Callback>
    void ReadListInto(std::vector<T>& list, Callback callback, int32_t maxLength) {
        Set(list, callback, maxLength);
    }

    template <class T, class Callback>
    std::vector<T> ReadList(Callback callback, int32_t maxLength) {
        std::vector<T> list;
        ReadListInto(list, callback, maxLength);
        return list;
    }

    template <class T, class Callback>
    std::vector<T> ReadArray(Callback callback, int32_t maxLength) {
        return ReadList<T>(callback, maxLength);
    }

    // No count is on the wire, so the array must have as many elements as the writer's.
    template <class Array, class Callback>
    void ReadFixedArray(Array& array, Callback callback) {
        SetFixedSize(array, callback);
    }

    // For a repeated key the last value wins. One entry serves the whole loop, so a callback that
    // skips `Key` or `Value` sees what the previous round left there.
    template <Dictionary Map, class Callback>
    void ReadDictionaryInto(Map& dictionary, Callback callback, int32_t maxLength) {
        Set(dictionary, callback, maxLength);
    }

    template <Dictionary Map, class Callback>
    Map ReadDictionary(Callback callback, int32_t maxLength) {
        Map dictionary;
        ReadDictionaryInto(dictionary, callback, maxLength);
        return dictionary;
    }

    // Reads one presence bit; when it is 0 the callback does not run and the result is empty.
    template <class T, class Callback>
    std::optional<T> ReadNullable(Callback callback) {
        std::optional<T> value;
        SetNullable(value, callback);
        return value;
    }

private:
    // `SetCompressed` and the collection counts arrive here through the base class.
    void SetVlq(uint64_t& value) override { value = ReadCompressedUnsigned(); }
    void SetVlq(int64_t& value) override { value = ReadCompressedSigned(); }
    ByteView Take(size_t count);

    ByteView _input;  ///< what is left
    uint8_t _flags = 0;
    // Starts as if a byte were used up, so the first bool fetches one.
    int _flagsBit = BitsPerFlagsByte;
};

}  // namespace SchemeSerialization

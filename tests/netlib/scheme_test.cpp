/*
 * Pins down the exact bytes of the serializer and checks that they read back to the same values.
 * Most cases go through ExpectEncoding, which runs one walk twice: first over a SchemeWriter,
 * whose output is compared as hex, then over a SchemeReader fed with that hex. ReadError turns a
 * refused read into text, so that malformed input can be listed in a table of bytes and messages.
 * The last tests cover the protocol, which puts a type number before an object, and the library's
 * own self-check.
 */
#include <gmock/gmock.h>

#include "netlib/scheme/scheme_protocol.h"
#include "netlib/scheme/scheme_reader.h"
#include "netlib/scheme/scheme_self_check.h"
#include "netlib/scheme/scheme_writer.h"
#include "tests/support/hex.h"

namespace SchemeSerialization {
namespace {

using namespace testing;
using Testing::FromHex;
using Testing::ToHex;

std::string Written(const std::function<void(SchemeWriter&)>& write) {
    SchemeWriter writer;
    write(writer);
    return ToHex(writer.ToBinary());
}

/// The text of the error that reading those bytes ends in.
std::string ReadError(const std::string& hex, const std::function<void(SchemeReader&)>& read) {
    // The bytes get a name so that they stay alive for as long as the reader that is built on
    // them.
    const Bytes bytes = FromHex(hex);
    SchemeReader reader(bytes);
    try {
        // Only InvalidDataError becomes text. Any other exception, say a failed allocation, leaves
        // this function and fails the test.
        read(reader);
    } catch (const InvalidDataError& error) {
        return error.what();
    }
    return "";
}

/// The walk has to write `value` as `hex`, and read it back from there.
template <class T, class Walk>
void ExpectEncoding(T value, const std::string& hex, Walk walk) {
    // The walk takes its value by reference because the same call is a source for the writer and a
    // destination for the reader. That is also why `value` is a copy and not const.
    EXPECT_EQ(Written([&](Scheme& scheme) { walk(scheme, value); }), hex);
    T copy{};
    EXPECT_EQ(ReadError(hex, [&](Scheme& scheme) { walk(scheme, copy); }), "");
    EXPECT_EQ(copy, value) << hex;
}

constexpr auto Plain = [](Scheme& scheme, auto& value) { scheme.Set(value); };
constexpr auto Compressed = [](Scheme& scheme, auto& value) { scheme.SetCompressed(value); };

// Set calls the returned function once per element, with a slot whose Value is read or filled. It
// holds the scheme by reference, so it must not outlive it.
auto Element(Scheme& scheme) {
    return [&scheme](auto& slot) { scheme.Set(slot.Value); };
}

auto Entry(Scheme& scheme) {
    return [&scheme](auto& entry) {
        scheme.Set(entry.Key);
        scheme.Set(entry.Value);
    };
}

// Each number makes a distinct type to register. Nothing is written for the body, so a serialized
// Marker is its type number alone.
template <int>
struct Marker : Scheme::ISerializable {
    void OnSerialize(Scheme&) override {}
};

TEST(Scheme, EncodesPlainValues) {
    ExpectEncoding(int16_t{-2}, "FE FF", Plain);
    ExpectEncoding(uint64_t{0x0102}, "02 01 00 00 00 00 00 00", Plain);
    ExpectEncoding(1.0, "00 00 00 00 00 00 F0 3F", Plain);
    ExpectEncoding(std::string("abc"), "03 61 62 63", Plain);
    ExpectEncoding(std::string(), "00", Plain);
    ExpectEncoding(Engine::Vec2(1, -2), "00 00 80 3F 00 00 00 C0", Plain);
}

TEST(Scheme, CompressesIntegersWithItsOwnZigzag) {
    // A value n >= 0 is sent as 2n + 1 and a negative one as -2n, then in groups of seven bits,
    // lowest first, with the top bit set on every byte but the last. So 300 becomes 601 = 4 * 128
    // + 89, which gives D9 04, and -300 becomes 600, D8 04. The common zigzag has the odd and even
    // numbers the other way round, so it can't stand in for this one.
    const std::pair<int64_t, const char*> cases[] = {{0, "01"},
                                                     {1, "03"},
                                                     {-1, "02"},
                                                     {63, "7F"},
                                                     {-64, "80 01"},
                                                     {64, "81 01"},
                                                     {300, "D9 04"},
                                                     {-300, "D8 04"},
                                                     {INT64_MAX, "FF FF FF FF FF FF FF FF FF 01"},
                                                     {-(int64_t{1} << 62), "80 80 80 80 80 80 80 80 80 01"}};
    for (const auto& [value, hex] : cases) ExpectEncoding(value, hex, Compressed);
    // -2n is 65536 here, which no longer fits in 16 bits, so the mapping has to be done in a wider
    // type.
    ExpectEncoding(int16_t{INT16_MIN}, "80 80 04", Compressed);
    // Unsigned values skip the zigzag: 16000 = 125 * 128 gives 80 7D directly.
    ExpectEncoding(uint16_t{16000}, "80 7D", Compressed);
    ExpectEncoding(uint64_t{UINT64_MAX}, "FF FF FF FF FF FF FF FF FF 01", Compressed);
}

TEST(Scheme, PacksBoolsAndBitsWhereTheFirstOfThemStands) {
    // The three bools share one byte, placed where the first of them was set: bits 0 and 2 are on,
    // which makes 05. The int follows as 05 00 00 00 although it was set before the other two
    // bools, and 300 ends the data as AC 02. The writer therefore has to go back to a byte it has
    // already placed.
    ExpectEncoding(std::tuple(true, 5, false, true, 300u), "05 05 00 00 00 AC 02", [](Scheme& scheme, auto& fields) {
        auto& [first, number, second, third, small] = fields;
        scheme.Set(first);
        scheme.Set(number);
        scheme.Set(second);
        scheme.Set(third);
        scheme.SetCompressed(small);
    });
    // Nine bools need two bytes: bits 0 and 7 make 81, and the ninth opens a new byte as 01. A
    // fixed size puts no count in front.
    ExpectEncoding(std::array{true, false, false, false, false, false, false, true, true}, "81 01",
                   [](Scheme& scheme, auto& bools) { scheme.SetFixedSize(bools, Element(scheme)); });

    // Bits fill bytes from the lowest up, so the ten bits of 0x2AB give AB and then 02. A width of
    // 0 writes nothing at all.
    const std::tuple<uint64_t, int, const char*> cases[] = {{0x2AB, 10, "AB 02"},
                                                            {21, 5, "15"},
                                                            {0x123456, 24, "56 34 12"},
                                                            {0, 0, ""},
                                                            {~0ul, 64, "FF FF FF FF FF FF FF FF"}};
    for (const auto& [value, width, hex] : cases) {
        ExpectEncoding(value, hex, [bits = width](Scheme& scheme, uint64_t& field) { scheme.SetBits(field, bits); });
    }
}

TEST(Scheme, QuantisesLossyFloats) {
    // The top step for 8 bits is 254, not 255: an even number of steps lets the middle of the
    // range arrive exactly, as 0.5 does with 10 bits (511 of 1022). 0.25 * 254 = 63.5 is sent as
    // 64 and arrives as 64 / 254. One bit has just the steps 0 and 1, and there 0.5 goes to 0.
    // Values outside the range are clamped, and NaN is sent as 0.
    const std::tuple<float, int, const char*, float> cases[] = {
        {0.25f, 8, "40", 64 / 254.f}, {0.5f, 10, "FF 01", 0.5f}, {2, 8, "FE", 1},   {-1, 8, "00", 0},
        {0.5f, 1, "00", 0},           {0.51f, 1, "01", 1},       {NAN, 8, "00", 0}, {1, 30, "FE FF FF 3F", 1}};
    for (const auto& [value, bits, hex, arrives] : cases) {
        EXPECT_EQ(Written([value = value, bits = bits](SchemeWriter& writer) { writer.WriteLossy(value, 0, 1, bits); }),
                  hex);
        const Bytes bytes = FromHex(hex);
        EXPECT_EQ(SchemeReader(bytes).ReadLossyFloat(0, 1, bits), arrives) << hex;
    }
    // Three 16-bit numbers, each 0x7FFF = 32767, the exact middle of 65534 steps.
    EXPECT_EQ(Written([](SchemeWriter& writer) { writer.WriteLossy(Engine::Quat()); }), "FF 7F FF 7F FF 7F");
    EXPECT_THROW(SchemeWriter().WriteLossy(1, 0, 1, 31), std::invalid_argument);
}

TEST(Scheme, EncodesCollectionsAndNullables) {
    ExpectEncoding(std::vector<int16_t>{1, 2}, "02 01 00 02 00",
                   [](Scheme& scheme, auto& list) { scheme.Set(list, Element(scheme), 2); });
    // Two entries pass although the last argument is 1, so for SetInto that argument is not a
    // strict limit.
    ExpectEncoding(std::map<uint8_t, std::string>{{1, "a"}, {2, ""}}, "02 01 01 61 02 00",
                   [](Scheme& scheme, auto& map) { scheme.SetInto(map, Entry(scheme), 1); });
    ExpectEncoding(Bytes{7, 8}, "02 07 08", [](Scheme& scheme, Bytes& bytes) { scheme.Set(bytes, 2); });
    const auto nullable = [](Scheme& scheme, auto& value) { scheme.SetNullable(value, Element(scheme)); };
    ExpectEncoding(std::optional<uint8_t>(9), "01 09", nullable);
    ExpectEncoding(std::optional<uint8_t>(), "00", nullable);

    // Two entries with the same key 1: the read succeeds and the later value, 6, wins.
    const Bytes repeatedKey = FromHex("02 01 05 01 06");
    SchemeReader reader(repeatedKey);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_THAT((reader.ReadDictionary<std::map<uint8_t, uint8_t>>(Entry(reader), 2)), ElementsAre(Pair(1, 6)));
}

TEST(Scheme, RefusesMalformedInput) {
    const auto number = [](SchemeReader& reader) { reader.ReadCompressedUnsigned(); };
    const auto text = [](SchemeReader& reader) { reader.ReadString(); };
    const auto bytes = [](SchemeReader& reader) { reader.ReadByteArray(3); };
    // The input claims 2^31 - 1 doubles, about 16 GB, and holds none. The read must end with "end
    // of data", so the claimed count can't be trusted for an allocation up front.
    const auto hugeList = [](SchemeReader& reader) { reader.ReadList<double>(Element(reader), INT32_MAX); };
    const auto listInto = [](SchemeReader& reader) {
        std::vector<uint8_t> list;
        reader.SetInto(list, Element(reader), 5);
    };
    // FF FF FF FF 07 is 2^31 - 1, the largest length accepted, so that string fails only for lack
    // of data, while 08 as the last byte goes past it. 81 80 80 80 80 00 is a 1 padded to six
    // bytes, and is refused as a length. 81 80 80 80 10 is 2^32 + 1, which would pass as 1 if it
    // were cut to 32 bits before the check. For SetInto, 80 7D (16000) still passes the limit and
    // 81 7D (16001) does not, though 5 was asked for.
    const std::tuple<const char*, std::function<void(SchemeReader&)>, const char*> cases[] = {
        {"80 80 80 80 80 80 80 80 80 80", number, "[Scheme] Corrupted data? Compressed integer is too large!"},
        {"80", number, "end of data"},
        {"01 02 03", &SchemeReader::ReadInt, "end of data"},
        {"", &SchemeReader::ReadBool, "end of data"},
        {"FF FF FF FF 07 61", text, "end of data"},
        {"FF FF FF FF 08 61", text, "String length"},
        {"81 80 80 80 80 00 61", text, "String length"},
        {"03 01 02", bytes, "end of data"},
        {"04 01 02 03 04", bytes, "[SchemeReader] Corrupted data? Collection is larger than maxLength!"},
        {"81 80 80 80 10 01", bytes, "larger than maxLength"},
        {"FF FF FF FF 07", hugeList, "end of data"},
        {"80 7D", listInto, "end of data"},
        {"81 7D", listInto, "larger than maxLength"},
    };
    for (const auto& [hex, read, error] : cases) EXPECT_THAT(ReadError(hex, read), HasSubstr(error)) << hex;

    std::optional<Marker<0>> missing;
    EXPECT_THAT([&] { SchemeWriter().Set(missing); },
                ThrowsMessage<InvalidDataError>("[SchemeWriter] Value cannot be null!"));
}

TEST(SchemeProtocol, NumbersTypesInOrderAndFreezesOnFirstUse) {
    // Its base is registered below but it is not, which shows that the protocol looks for the
    // exact type.
    struct Derived : Marker<1> {};
    const Marker<2> second;
    const Derived derived;
    SchemeProtocol protocol;

    // 0 stands for null, so types count from 1. Null passes in both directions here without
    // freezing the protocol: Marker<2> can still be added afterwards.
    EXPECT_EQ(ToHex(protocol._<Marker<1>>().Serialize(nullptr)), "00");
    EXPECT_EQ(protocol.Deserialize(FromHex("00")), nullptr);
    EXPECT_EQ(ToHex(protocol._<Marker<2>>().Serialize(&second)), "02");
    EXPECT_THAT(protocol.Deserialize(FromHex("02")).get(), WhenDynamicCastTo<Marker<2>*>(NotNull()));

    EXPECT_THAT([&] { protocol.Deserialize(FromHex("03")); },
                ThrowsMessage<InvalidDataError>("[SchemeReader] Corrupted data? Protocol option is unknown!"));
    EXPECT_THAT([&] { protocol.Serialize(&derived); },
                ThrowsMessage<InvalidDataError>("[SchemeWriter] Type is not supported for protocol!"));
    // Real objects have gone through by now, so the list of types is closed. A later addition is a
    // logic_error, not bad data.
    EXPECT_THAT([&] { protocol._<Derived>(); },
                ThrowsMessage<std::logic_error>("[SchemeProtocol] Cannot change protocol after usage!"));
}

TEST(Scheme, PassesItsSelfCheck) {
    const SchemeTest::Artifact artifact;
    // The leading 01 is the number of the only registered type; the rest is the artifact's own
    // data.
    EXPECT_EQ(ToHex(SchemeProtocol()._<SchemeTest::Artifact>().Serialize(&artifact)),
              "01 28 32 91 03 C0 B8 02 C1 B8 02 80 89 7A 2E 80 84 AF 5F 00 33 CA CC FC");
    EXPECT_TRUE(SchemeTest::Test());

    SchemeTest::Artifact other(&artifact);
    EXPECT_TRUE(artifact.Check(other));
    // Shows that Check does notice a difference, without which the expectation above would prove
    // little.
    other.artifacts.emplace_back();
    EXPECT_FALSE(artifact.Check(other));
}

}  // namespace
}  // namespace SchemeSerialization

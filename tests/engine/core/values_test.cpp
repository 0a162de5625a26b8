/*
 * Tests the plain values that the engine builds on: rotations and vectors, curves, JSON and the
 * keyed hash under its objects and maps. The expected numbers are worked out by hand, or come from
 * a second implementation: published hash values, or the JSON library's own ordered object put
 * through the same edits. Much of the JSON part is about limits, such as how deep a text may nest,
 * which fault is reported first, and how objects behave with many, repeated or colliding names.
 */
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/curve.h"
#include "engine/core/json.h"
#include "engine/core/json_library.h"
#include "engine/core/keyed_hash.h"
#include "engine/core/ordered_map.h"
#include "tests/support/colliding_names.h"

namespace Engine {
namespace {

MATCHER_P(IsNear, expected, "") {
    return Distance(arg, Vec3(expected)) < 1e-3f;
}

TEST(Math, RotationsAreLeftHandedAndEulerAnglesApplyZThenXThenY) {
    EXPECT_THAT(AngleAxis(90, Axis::Right) * Axis::Forward, IsNear(-Axis::Up));
    EXPECT_THAT(AngleAxis(90, Axis::Up) * Axis::Forward, IsNear(Axis::Right));
    // Z takes right to up, X takes up to forward, and Y takes forward back to right. Another order
    // would end elsewhere.
    EXPECT_THAT(FromEuler({90, 90, 90}) * Axis::Right, IsNear(Axis::Right));
    // Angles come back between 0 and 360: -20 as 340 and -45 as 315.
    EXPECT_THAT(ToEuler(FromEuler({-20, 200, -45})), IsNear(Vec3(340, 200, 315)));
    // Pitched by 90 degrees, Y and Z turn about the same line and cannot be told apart; the whole
    // turn is given to Y.
    EXPECT_THAT(ToEuler(FromEuler({90, 30, 0})), IsNear(Vec3(90, 30, 0)));
    EXPECT_THAT(LookRotation({1, 0, 0}) * Axis::Right, IsNear(-Axis::Forward));
    // Looking straight up leaves no sideways direction to derive from the up axis, yet the forward
    // direction must still be right.
    EXPECT_THAT(LookRotation(Axis::Up) * Axis::Forward, IsNear(Axis::Up));
}

TEST(Math, DegenerateVectorsGiveExactAndFiniteAnswers) {
    const Vec3 v(0.3f, -1.7f, 2.9f);
    // Rounding can carry the cosine of parallel vectors a little past 1, where acos gives NaN, so
    // the test asks for exactly 0.
    EXPECT_EQ(Angle(v, v * 3.1f), 0);
    EXPECT_EQ(Normalized(Vec3()), Vec3());
    // Opposite vectors have no single plane to turn in. Any will do, as long as the turn is 30
    // degrees.
    EXPECT_NEAR(Angle(RotateTowards(v, -v, Radians(30), 0), v), 30, 1e-3);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    // 360 - 1e-7 rounds to 360 in a float, which would fall outside the half-open range.
    EXPECT_LT(Repeat(-1e-7f, 360), 360);
}

TEST(Curve, FollowsItsKeysAndIsFlatBeyondThem) {
    // Between keys the value is interpolated: 0.25 of the way to 4 is 1, and halfway from 4 to 2
    // is 3. Before the first key and after the last their values hold.
    const Curve bent = Curve::Linear({{0, 0}, {1, 4}, {3, 2}});
    for (const auto& [time, value] : {std::pair{-1.f, 0.f}, {0.25f, 1.f}, {2.f, 3.f}, {9.f, 2.f}})
        EXPECT_FLOAT_EQ(bent.Evaluate(time), value);
    // The smooth step 3t² - 2t³ at 0.25: 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(Curve::EaseInOut().Evaluate(0.25f), 0.15625f);
}

struct Record {
    int Count = 7;
    float Ratio = 0;
    std::optional<std::string> Name;
    OrderedMap<std::string, std::vector<int>> Flags;
    // Sets the order in which fields are written, whatever order they were read in. A field
    // missing from the text keeps its default, such as 7 for Count, and an unknown member is
    // passed over.
    JSON_FIELDS(Count, Ratio, Name, Flags)
};

TEST(Json, RecordsRoundTripInOrderAndBadValuesAreRefused) {
    const auto record = Json::Parse<Record>(R"({"Flags": {"z": [3], "a": []}, "Ratio": 0.1, "Other": 1})");
    EXPECT_EQ(Json::ToText(record), R"({"Count":7,"Ratio":0.1,"Name":null,"Flags":{"z":[3],"a":[]}})");

    // The nesting sits under a name that Record does not have: skipped members have to respect the
    // depth limit as well.
    const std::string deep = R"({"Other":)" + std::string(100, '[') + std::string(100, ']') + "}";
    for (const char* text :
         {"{", "[]", R"({"Count": "1"})", R"({"Count": 1.5})", R"({"Count": 4000000000})", deep.c_str()}) {
        EXPECT_THROW(Json::Parse<Record>(text), Json::Error) << text;
    }
}

/// Why `text` does not parse, or the empty text when it does.
std::string WhyNot(const std::string& text) {
    try {
        Json::WithParsed(text, [](const Json::Value&) {});
        return "";
    } catch (const Json::Error& error) {
        return error.what();
    }
}

/// `count` arrays, or objects under the name "a", each inside the one before, around `innermost`.
std::string Nested(int count, bool areObjects, const std::string& innermost = "") {
    std::string open, close;
    for (int i = 0; i < count; ++i) {
        // The last object is opened without a name, so that `innermost` can be its member list or
        // nothing. Two objects around nothing give {"a":{}}.
        open += !areObjects ? "[" : i + 1 < count ? R"({"a":)" : "{";
        close += areObjects ? '}' : ']';
    }
    return open + innermost + close;
}

TEST(Json, SixtyFiveLevelsParseAndASixtySixthIsTooDeep) {
    constexpr const char* TooDeep = "JSON is nested too deeply";
    for (const bool areObjects : {false, true}) {
        EXPECT_EQ(WhyNot(Nested(65, areObjects)), "") << areObjects;
        EXPECT_EQ(WhyNot(Nested(66, areObjects)), TooDeep) << areObjects;
        // A value inside is a level of its own, and so is a member's name.
        EXPECT_EQ(WhyNot(Nested(64, areObjects, areObjects ? R"("b":1)" : "1")), "") << areObjects;
        EXPECT_EQ(WhyNot(Nested(65, areObjects, areObjects ? R"("b":1)" : "1")), TooDeep) << areObjects;
        // The name alone is refused for its depth, before the reader finds that no colon follows.
        EXPECT_EQ(WhyNot(Nested(65, areObjects, areObjects ? R"("b")" : "1")), TooDeep) << areObjects;
        // Depth is counted along each path, not over the whole text.
        EXPECT_EQ(WhyNot(fmt::format("[{0},{0},[{1},{1}]]", Nested(64, areObjects), Nested(63, areObjects))), "");
    }
    // The first branch has closed again and does not count; the second makes 1 + 65 = 66.
    EXPECT_EQ(WhyNot("[" + Nested(33, false) + "," + Nested(65, true) + "]"), TooDeep);
    // Arrays and objects share one count: 40 + 25 is just allowed, 40 + 26 is not.
    EXPECT_EQ(WhyNot(Nested(40, true, R"("b":)" + Nested(25, false))), "");
    EXPECT_EQ(WhyNot(Nested(40, true, R"("b":)" + Nested(26, false))), TooDeep);

    // Each fault is told where the reader meets it.
    EXPECT_EQ(WhyNot(std::string(66, '[') + "}"), TooDeep);
    // Bytes count from 1. At 65 levels the depth is still fine, so the wrong bracket after them is
    // the fault; with 66 the depth is reported before that bracket is read.
    EXPECT_EQ(WhyNot(std::string(65, '[') + "}"), "Malformed JSON at byte 66");
    EXPECT_EQ(WhyNot(R"({"a": [1, 2,]})"), "Malformed JSON at byte 13");
    EXPECT_EQ(WhyNot(R"({"a": 1} x)"), "Malformed JSON at byte 10");
    // An end that comes too early is placed one past the last byte.
    EXPECT_EQ(WhyNot(""), "Malformed JSON at byte 1");
    // Well formed, but larger than a double can hold, hence a message of its own.
    EXPECT_EQ(WhyNot(R"([1, 1e999])"), "A number in JSON is out of range");
}

TEST(Json, AWideObjectKeepsItsOrderAndFindsEveryMember) {
    constexpr int Count = 20'000;
    std::string text = "{";
    // Counts down, so that the order of insertion differs from a sorted one. The comma after the
    // last member is then overwritten by the closing brace.
    for (int i = Count; i > 0; --i) text += fmt::format(R"("m{}":{},)", i, i);
    text.back() = '}';

    Json::WithParsed(text, [&](const Json::Value& json) {
        int expected = Count;
        Json::ForEachMember(json, [&](const std::string& name, const Json::Value& member) {
            EXPECT_EQ(name, fmt::format("m{}", expected));
            // Steps down with each member, so the 0 checked after the loop proves that none was
            // left out.
            EXPECT_EQ(Json::ReadInteger(member, 0, Count), expected--);
        });
        EXPECT_EQ(expected, 0);
        for (const int i : {1, Count / 2, Count}) {
            const Json::Value* found = Json::FindMember(json, fmt::format("m{}", i));
            ASSERT_TRUE(found);
            EXPECT_EQ(Json::ReadInteger(*found, 0, Count), i);
        }
        EXPECT_FALSE(Json::FindMember(json, "m0"));
    });
}

TEST(Json, MembersAndMapsOfTextAreHashedUnderAKeySoThatNamesWhichCollideWithoutOneSpreadOut) {
    // SipHash-1-3 under the key zero, as other implementations give it.
    const std::pair<const char*, uint64_t> known[] = {{"", 0xd1fba762150c532c},
                                                      {"a", 0x407448d2b89b1813},
                                                      {"members", 0x100ad4af8c8d544f},
                                                      {"8 bytes!", 0x63acc66fa7c9b33d},
                                                      {"fifteen bytes!!", 0x4ca305e7872b2b69},
                                                      {"a name of twenty-four b", 0xc10be833ddd11ab5}};
    // SipHash takes in 8 bytes at a time; texts of 7, 8, 15 and 23 bytes try full words as well as
    // partly filled ones.
    for (const auto& [text, hash] : known) EXPECT_EQ(KeyedHash(text, 0, 0), hash) << text;
    // The two halves of the key are not interchangeable.
    EXPECT_NE(KeyedHash("members", 1, 0), KeyedHash("members", 0, 1));

    // Names that share one bucket of 4096, or the whole hash, under the standard hash, which has no key. JSON objects
    // and the maps that are read from them hash alike.
    const std::vector<std::string> ofOneHash = Testing::NamesOfOneStandardHash(500);
    std::set<size_t> standardHashes;
    for (const std::string& name : ofOneHash) standardHashes.insert(std::hash<std::string>{}(name));
    // Makes sure that the names do collide under the standard hash, without which the spread below
    // would prove little.
    ASSERT_EQ(standardHashes.size(), 1);
    const OrderedMap<std::string, int> map;
    for (const auto& names : {Testing::NamesInOneStandardBucket(500), ofOneHash}) {
        std::set<uint64_t> buckets;
        // Keeps the low 12 bits, a bucket of 4096. 500 names thrown in at random would fill about
        // 470 buckets, so more than 400 leaves room for chance, while colliding names would fill
        // very few.
        for (const std::string& name : names) buckets.insert(map.hash_function()(name) & 0xfff);
        EXPECT_GT(buckets.size(), 400);
    }
}

// The library's own insertion-ordered object is what stored files and peers were read and written with before.
TEST(Json, ObjectsReadAndChangeAsTheLibrarysListOfPairsDid) {
    using Before = nlohmann::ordered_json;
    // Runs the same edits on either type and returns the outcome as text, together with whether
    // the value equals its own reparsed dump and a copy with its members reversed. The second
    // comparison shows whether order counts in equality.
    const auto edited = [](auto json) {
        json["new"] = 1;
        // The name exists by now, so emplace has to leave the 1 in place.
        json.emplace("new", 2);
        json.erase("b");
        // The member added above guarantees that one is left to erase, even when the text was {}.
        json.erase(json.begin());
        json.update({{"a", 5}, {"z", {{"y", 1}}}});
        // Copies a value into a member of itself, which goes wrong if the source changes or moves
        // during the insertion.
        json["z"]["x"] = json["z"];
        auto reversed = decltype(json)::object();
        for (auto member = json.rbegin(); member != json.rend(); ++member) reversed[member.key()] = member.value();
        return fmt::format("{} {} {}", json.dump(), json == decltype(json)::parse(json.dump()), json == reversed);
    };
    // Chosen for repeated names, at the top and further in, whose values differ in kind, for empty
    // containers, and for numbers at the edge of 64 bits.
    for (const char* text : {R"({"b":1,"a":2,"b":3})", R"({"k":{"x":1,"x":[2],"y":0},"b":null,"k":{"q":1}})",
                             R"({"c":{},"a":[{"d":1,"d":2}],"b":[]})", "{}",
                             R"({"b":{"x":{}},"a":[{},[],{"c":[{}]},[[{}]]],"b":{"y":[[]],"z":{}},"a":"last"})",
                             R"({"n":[1,-2,18446744073709551615,0.5,true,false,null,"\u00e9"],"e":{}})"}) {
        const auto now = Json::Parse<Json::Value>(text);
        EXPECT_EQ(Json::ToText(now), Before::parse(text).dump()) << text;
        EXPECT_EQ(edited(now), edited(Before::parse(text))) << text;
    }
    EXPECT_EQ(Json::Parse<Record>(R"({"Count":2,"Count":7})").Count, 7);
}

}  // namespace
}  // namespace Engine

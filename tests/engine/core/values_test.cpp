#include <gmock/gmock.h>

#include "engine/core/curve.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"

namespace Engine {
namespace {

MATCHER_P(IsNear, expected, "") {
    return Distance(arg, Vec3(expected)) < 1e-3f;
}

TEST(Math, RotationsAreLeftHandedAndEulerAnglesApplyZThenXThenY) {
    EXPECT_THAT(AngleAxis(90, Axis::Right) * Axis::Forward, IsNear(-Axis::Up));
    EXPECT_THAT(AngleAxis(90, Axis::Up) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(FromEuler({90, 90, 90}) * Axis::Right, IsNear(Axis::Right));
    EXPECT_THAT(ToEuler(FromEuler({-20, 200, -45})), IsNear(Vec3(340, 200, 315)));
    EXPECT_THAT(ToEuler(FromEuler({90, 30, 0})), IsNear(Vec3(90, 30, 0)));
    EXPECT_THAT(LookRotation({1, 0, 0}) * Axis::Right, IsNear(-Axis::Forward));
    EXPECT_THAT(LookRotation(Axis::Up) * Axis::Forward, IsNear(Axis::Up));
}

TEST(Math, DegenerateVectorsGiveExactAndFiniteAnswers) {
    const Vec3 v(0.3f, -1.7f, 2.9f);
    EXPECT_EQ(Angle(v, v * 3.1f), 0);
    EXPECT_EQ(Normalized(Vec3()), Vec3());
    EXPECT_NEAR(Angle(RotateTowards(v, -v, Radians(30), 0), v), 30, 1e-3);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_LT(Repeat(-1e-7f, 360), 360);
}

TEST(Curve, FollowsItsKeysAndIsFlatBeyondThem) {
    const Curve bent = Curve::Linear({{0, 0}, {1, 4}, {3, 2}});
    for (const auto& [time, value] : {std::pair{-1.f, 0.f}, {0.25f, 1.f}, {2.f, 3.f}, {9.f, 2.f}})
        EXPECT_FLOAT_EQ(bent.Evaluate(time), value);
    EXPECT_FLOAT_EQ(Curve::EaseInOut().Evaluate(0.25f), 0.15625f);
}

struct Record {
    int Count = 7;
    float Ratio = 0;
    std::optional<std::string> Name;
    OrderedMap<std::string, std::vector<int>> Flags;
    JSON_FIELDS(Count, Ratio, Name, Flags)
};

TEST(Json, RecordsRoundTripInOrderAndBadValuesAreRefused) {
    const auto record = Json::Parse<Record>(R"({"Flags": {"z": [3], "a": []}, "Ratio": 0.1, "Other": 1})");
    EXPECT_EQ(Json::ToText(record), R"({"Count":7,"Ratio":0.1,"Name":null,"Flags":{"z":[3],"a":[]}})");

    const std::string deep = R"({"Other":)" + std::string(100, '[') + std::string(100, ']') + "}";
    for (const char* text :
         {"{", "[]", R"({"Count": "1"})", R"({"Count": 1.5})", R"({"Count": 4000000000})", deep.c_str()}) {
        EXPECT_THROW(Json::Parse<Record>(text), Json::Error) << text;
    }
}

}  // namespace
}  // namespace Engine

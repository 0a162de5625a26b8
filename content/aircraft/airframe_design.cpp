/*
 * Reads aircraft designs from JSON, where the repeated records are compact arrays instead of named
 * fields. `Design::Load` parses the file, and the `ReadJson` overloads turn its rows, names and
 * colours into typed values. Cross-sections name a shared profile, which is replaced by its points
 * while reading.
 */
#include "content/aircraft/airframe_design.h"

#include <map>

#include "engine/core/resources.h"

namespace Aerovant::Content::Airframe {
namespace {

template <class T>
T LoadFile(std::string_view name) {
    return Json::Parse<T>(ContentFiles::Read(fmt::format("models/aircraft/{}.json", name)));
}

/// Reads an array's elements into the fields in turn. Fields past its end keep their values.
void ReadRow(const Json::Value& json, auto&... fields) {
    size_t element = 0;
    Json::ForEachElement(json, [&](const Json::Value& value) {
        // Counts through the fields afresh for each element and reads the one whose position
        // matches. Elements beyond the last field are ignored.
        size_t field = 0;
        ((field++ == element ? Json::Read(value, fields) : void()), ...);
        ++element;
    });
}

template <class Enum>
void ReadName(const Json::Value& json, Enum& value, std::initializer_list<std::string_view> names) {
    // `names` must follow the order of the enumerators, because the position becomes the value:
    // "Trim" is at 2 and gives `Paint::Trim`.
    const std::string name = Json::ReadText(json);
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw Json::Error(fmt::format("Unknown name \"{}\" in an aircraft design", name));
    value = static_cast<Enum>(found - names.begin());
}

}  // namespace

void ReadJson(const Json::Value& json, Paint& paint) {
    ReadName(json, paint, {"Skin", "Belly", "Trim", "Accent", "Glass", "Metal", "Dark"});
}

void ReadJson(const Json::Value& json, Role& role) {
    ReadName(json, role, {"Flap", "Elevator", "Rudder", "Swing"});
}

void ReadJson(const Json::Value& json, Point& point) {
    ReadRow(json, point.x, point.y, point.z);
}

void ReadJson(const Json::Value& json, HexColor& color) {
    color = {Color::Hex(std::stoul(Json::ReadText(json), nullptr, 16))};
}

void ReadJson(const Json::Value& json, Section& section) {
    // Loaded once, when the first section is read, and kept for later designs.
    static const auto profiles = LoadFile<std::map<std::string, std::vector<Point>>>("profiles");
    std::string profile;
    // The arguments follow the order of the row, which puts z before x and y, and the rake along y
    // before that along x.
    ReadRow(json, section.center.z, section.center.x, section.center.y, section.halfWidth, section.up, section.down,
            profile, section.paint, section.rake.y, section.rake.x);
    // An unknown profile name throws here.
    for (const Point& corner : profiles.at(profile)) section.profile.emplace_back(corner.x, corner.y);
}

void ReadJson(const Json::Value& json, Station& station) {
    Vec3& edge = station.leadingEdge;
    float trailingZ = 0;
    ReadRow(json, edge.x, edge.y, edge.z, trailingZ, station.thickness, station.paint);
    // The file gives both edges, so a leading z of 2 and a trailing z of -3 make a chord of 5.
    station.chord = edge.z - trailingZ;
}

Design Design::Load(std::string_view name) {
    return LoadFile<Design>(name);
}

}  // namespace Aerovant::Content::Airframe

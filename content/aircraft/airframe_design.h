#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/json.h"

// The records of content/models/aircraft. An aircraft points along +z with its centre line at x = 0. Only its right
// half is described: whatever lies off the centre line gets a mirror image.
namespace Aerovant::Content::Airframe {

enum class Paint {
    Skin,  ///< fades into `Belly` on the underside
    Belly,
    Trim,
    Accent,
    Glass,
    Metal,
    Dark,
};

/// What a moving surface does.
enum class Role { Flap, Elevator, Rudder, Swing };

/// Written as [x, y, z].
struct Point : Vec3 {};

/// Written as "RRGGBB".
struct HexColor : Color {};

struct Livery {
    HexColor Skin, Belly, Trim, Accent, Glass;
    JSON_FIELDS(Skin, Belly, Trim, Accent, Glass)
};

/// A cross-section, written as [z, x, y, halfWidth, up, down, profile, paint, rake along y, rake along x].
struct Section {
    Vec3 center;
    float halfWidth = 0;
    float up = 0;
    float down = 0;
    std::vector<Vec2> profile;  ///< the right half from top to bottom, within -1..1; by its name in profiles.json
    Paint paint = Paint::Skin;  ///< from here to the next section
    Vec2 rake;                  ///< how far forward a corner moves for each unit of x and y; may be left out
};

struct Body {
    std::string Name;
    std::vector<Section> Sections;
    float Lean = 0;  ///< how far outward a corner moves for each unit of height
    JSON_FIELDS(Name, Sections, Lean)
};

/// A cut through a wing or fin, written as [x, y, leading z, trailing z, thickness, paint].
struct Station {
    Vec3 leadingEdge;
    float chord = 0;
    float thickness = 0;
    Paint paint = Paint::Skin;  ///< of the bay from here to the next station
};

/// The hinged rear of a wing, between two stations.
struct Control {
    Airframe::Role Role = Role::Flap;
    size_t From = 0;
    size_t To = 0;
    JSON_FIELDS(Role, From, To)
};

struct Wing {
    std::string Name;
    std::vector<Station> Stations;       ///< from the root outward
    std::optional<Airframe::Role> Role;  ///< set when the whole wing turns about `Pivot`
    Point Pivot;
    std::optional<Airframe::Control> Control;
    std::optional<size_t> EmblemBay;
    JSON_FIELDS(Name, Stations, Role, Pivot, Control, EmblemBay)
};

struct Nozzle {
    Point Exit;
    float Radius = 0;  ///< where it leaves the body
    float Length = 0;
    bool IsFlat = false;
    JSON_FIELDS(Exit, Radius, Length, IsFlat)
};

struct Missile {
    Point Position;
    float Pylon = 0;  ///< how far it hangs below the wing
    JSON_FIELDS(Position, Pylon)
};

struct Design {
    /// Reads content/models/aircraft/NAME.json.
    static Design Load(std::string_view name);

    Airframe::Livery Livery;
    std::vector<Body> Bodies;
    std::vector<Wing> Wings;
    std::vector<Nozzle> Engines;
    std::vector<Missile> Missiles;
    std::vector<Point> GunPorts, Trails, Brakes;
    Point NoseGear, MainGear;  ///< where the legs leave the body
    float WingSweep = 0;       ///< degrees that swing wings fold back
    JSON_FIELDS(Livery, Bodies, Wings, Engines, Missiles, GunPorts, Trails, Brakes, NoseGear, MainGear, WingSweep)
};

}  // namespace Aerovant::Content::Airframe

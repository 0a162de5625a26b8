/*
 * Builds the three kinds of ship from a lofted hull, four deck parts and a foam wake. DesignOf
 * makes the meshes once, on first use, and later ships share them. BuildShipModel hangs them on
 * the caller's root, giving each part a whole mesh and an inactive aftermath. Activating the
 * aftermath swaps the two through ShownInstead.
 */
#include "content/models/ships.h"

#include "content/effects/effects.h"
#include "content/models/ship_parts.h"
#include "engine/graphics/graphics.h"

namespace Aerovant::Content {
namespace {

// Serves only the bounds; Hull's stations carry their own ±110, so the two must change together.
constexpr float HalfLength = 110;
constexpr float HalfBeam = 20;
constexpr float DeckHeight = 10;

constexpr Color Antifouling = Color::Hex(0xB5382C);
constexpr Color Trim = Color::Hex(0xF1F0EA);
constexpr Color Charred = Color::Hex(0x1E1B1A);

/// The meshes of one kind of ship.
struct Design {
    struct Part {
        float z;
        SharedMesh whole;
        SharedMesh ruin;
    };

    SharedMesh hull;
    std::vector<Part> parts;
};

SharedMesh Hull(Color side, Color deck) {
    struct Station {
        float z, width, waterlineWidth, sheer, rake;
    };
    // From stern to bow. Widths are fractions of HalfBeam, sheer lifts the deck, and rake moves
    // only the two lowest corners along z: at the bow they stand at 110 - 9 = 101, so the stem
    // leans forward.
    constexpr Station stations[] = {{-110, 0.78f, 0.62f, 0, 4}, {-92, 1, 0.94f, 0, 0},     {52, 1, 0.96f, 0, 0},
                                    {76, 0.82f, 0.66f, 0, -1},  {95, 0.46f, 0.28f, 2, -4}, {110, 0.02f, 0.01f, 4, -9}};
    std::vector<Ring> sections;
    for (const auto& [z, width, waterlineWidth, sheer, rake] : stations) {
        const float top = DeckHeight + sheer, x = width * HalfBeam, low = waterlineWidth * HalfBeam;
        const Ring half = {{low, -3, z + rake}, {low, 2, z + rake},      {x, top - 0.4f, z},
                           {x, top + 1, z},     {x * 0.95f, top + 1, z}, {x * 0.95f, top, z}};
        Ring& section = sections.emplace_back(half);
        // The other side follows in reverse, so the ring runs on across the deck and down again: 6
        // + 6 = 12 corners.
        for (auto corner = half.rbegin(); corner != half.rend(); ++corner) section.push_back(*corner * Vec3(-1, 1, 1));
    }

    MeshBuilder builder;
    builder.Loft(sections).PaintFaces([&](const Vertex& face) {
        // By the way round the section, which tells the strakes apart however they slope.
        const long strake = std::lround(std::abs(face.uv.x * 12 - 5.5f) - 0.5f);
        if (face.position.y < 1.5f) return Antifouling;
        // The bulwark's flat top faces up too, so the normal alone would give it the deck's
        // colour.
        if (face.normal.y > 0.9f && strake == 0) return deck;
        return face.position.y > DeckHeight - 0.3f ? Trim : side;
    });
    builder.Paint(Trim).Cylinder({0, 11, 96}, {0, 23, 96}, 0.7f, 0.3f, 5);
    builder.Mirror().Paint(Charred).Box({4, 12.5f, 89}, {3, 2.4f, 4});
    return builder.Build();
}

/// The same thing, burnt out and caved in.
SharedMesh Ruin(const Mesh& whole) {
    const auto crumple = [](Vertex& vertex) {
        Vec3& point = vertex.position;
        // Heights shrink to between 0.28 and 0.72 of what they were. The sideways lean uses the
        // new height, so points at y = 0 keep their place on the deck.
        point.y *= 0.5f + 0.22f * std::sin(point.x * 0.31f + point.z * 0.23f);
        point.x += 0.2f * point.y * std::sin(point.z * 0.4f);
        vertex.color = Lerp(vertex.color, Charred, 0.85f);
    };
    return MeshBuilder().Append(whole).Edit(crumple).Build();
}

Design MakeDesign(Color side, Color deck, std::initializer_list<std::pair<float, SharedMesh>> parts) {
    Design design{Hull(side, deck)};
    for (const auto& [z, mesh] : parts) design.parts.push_back({z, mesh, Ruin(*mesh)});
    return design;
}

const Design& DesignOf(ShipKind kind) {
    using namespace ShipParts;
    // Indexed by ShipKind, so the order must match the enum; the order of the parts carries over
    // to ShipModel::parts. AddPart puts them all at DeckHeight, which fits only where the hull has
    // no sheer, up to z = 76.
    static const Design designs[] = {
        MakeDesign(
            Color::Hex(0x1F3350), Color::Hex(0x9A5B45),
            {{-80, Deckhouse(Color::Hex(0xF0B429))}, {-38, Containers(0)}, {4, Containers(1)}, {46, Containers(2)}}),
        MakeDesign(Color::Hex(0x8E2B26), Color::Hex(0x4F8A68),
                   {{-80, Deckhouse(Color::Hex(0x2C74C4))}, {-36, GasTank()}, {4, GasTank()}, {44, GasTank()}}),
        MakeDesign(Color::Hex(0x8C98A4), Color::Hex(0x525C66),
                   {{14, CommandTower()}, {-28, Funnels()}, {58, GunTurret()}, {-72, MissileBattery()}})};
    return designs[static_cast<size_t>(kind)];
}

/// A band of foam from `from` to `to`, densest along its middle, that thins out towards its end.
SharedMesh FoamBand(Vec3 from, Vec3 to, float fromWidth, float toWidth) {
    const auto point = [&](Vec2 uv) {
        return Lerp(from, to, uv.y) + Vec3((uv.x - 0.5f) * Lerp(fromWidth, toWidth, std::sqrt(uv.y)), 0.3f, 0);
    };
    const auto paint = [](Vertex& vertex) {
        // Opacity needs the grid's own uv, so it is worked out before uv is overwritten with a
        // texture position, which keeps the foam's scale the same in bands of any size.
        const bool isEdge = vertex.uv.x == 0 || vertex.uv.x == 1;
        vertex.color = Color::Hex(0xF2FCFF, isEdge ? 0 : std::pow(1 - vertex.uv.y, 1.4f));
        vertex.uv = Vec2(vertex.position.x, -vertex.position.z) / Vec2(45, 90);
    };
    return MeshBuilder().Smooth().Grid({3, 8}, point).Edit(paint).Build();
}

void AddWake(Object& ship) {
    static const SharedMesh mesh = MeshBuilder()
                                       .Append(*FoamBand({0, 0, -95}, {0, 0, -620}, 44, 105))
                                       .Mirror()
                                       .Append(*FoamBand({1, 0, 105}, {88, 0, -210}, 9, 40))
                                       .Append(*FoamBand({17, 0, 70}, {24, 0, -260}, 12, 26))
                                       .Build();
    const SharedMaterial foam = NewMaterial("unlit", Blend::Alpha);
    foam->SetTexture("_MainTex", {"shaders/foam.frag"});
    foam->SetFloat("_Scroll", 0.2f);
    ship.AddChild("Wake").Add<MeshRenderer>(mesh, foam);
}

/// Hides a renderer while its own object is active.
class ShownInstead : public Component {
public:
    explicit ShownInstead(MeshRenderer& replaced) : _replaced(replaced) {}

    void Enabled() override { _replaced->SetEnabled(false); }
    void Disabled() override {
        if (_replaced) _replaced->SetEnabled(true);
    }

private:
    Ref<MeshRenderer> _replaced;
};

// The node sits at the middle of the whole mesh and both children are moved back by as much. A
// mesh from y = 0 to 20 puts the node at 20 and the children at -10, so the foot stands on the
// deck at 10.
ShipModel::Part AddPart(Object& ship, const Design::Part& part) {
    const Bounds& bounds = part.whole->bounds;
    Object& object = ship.AddChild("Part");
    object.SetLocalPosition(Vec3(0, DeckHeight, part.z) + bounds.Center());

    Object& whole = object.AddChild("Whole");
    whole.SetLocalPosition(-bounds.Center());

    Object& aftermath = object.AddChild("Aftermath");
    // Comes before ShownInstead is added, so that the whole part is not hidden while the ship is
    // being built.
    aftermath.SetActive(false);
    aftermath.SetLocalPosition(-bounds.Center());
    aftermath.Add<MeshRenderer>(part.ruin);
    aftermath.Add<ShownInstead>(whole.Add<MeshRenderer>(part.whole));
    AddFire(aftermath, 26);
    return {object, aftermath, bounds.Size()};
}

}  // namespace

ShipModel BuildShipModel(Object& root, ShipKind kind) {
    const Design& design = DesignOf(kind);
    root.AddChild("Hull").Add<MeshRenderer>(design.hull);
    AddWake(root);
    // Reaches from the waterline to the deck; the 3 units of hull under water, the bulwarks and
    // the parts are left out.
    ShipModel model{{{-HalfBeam, 0, -HalfLength}, {HalfBeam, DeckHeight, HalfLength}}};
    for (const Design::Part& part : design.parts) model.parts.push_back(AddPart(root, part));
    return model;
}

}  // namespace Aerovant::Content

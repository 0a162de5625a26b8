/*
 * Checks the aircraft models in motion: surfaces, swing wings, flames, vapour, muzzles, paint jobs
 * and colliders, and takes pictures of them for the eye. Most tests hand options to an
 * `AircraftTester` through `Show`, which runs it frame by frame and returns the model it has made.
 * `Deflection` and `Shift` then measure how the parts have moved. The remaining tests build small
 * scenes of their own and advance them with `Step`.
 */
#include "combat/aircraft/aircraft_tester.h"
#include "content/aircraft/aircraft_catalogue.h"
#include "content/kit/kit.h"
#include "engine/graphics/graphics.h"
#include "tests/support/game/driver.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using namespace Aerovant;
using namespace Aircrafts;
using enum AircraftPrefabsEnum;

class AircraftRig : public WorldTest {
protected:
    // The tester gets its catalogues before the first step, and that step runs before any test
    // sets options.
    AircraftRig() {
        tester.settings = {&Content::AircraftPrefabs(), &Content::AircraftPaintjobs()};
        Step();
    }

    // Surfaces ease towards their targets, so `frames` decides how far they get: one shows the
    // speed, 60 the end position. The reference is to the current model, and showing another type
    // replaces that, so take it anew after a change of type.
    GameplayAircraftVisualsController& Show(const AircraftTesterOptions& options, int frames = 1) {
        tester.options = options;
        for (int frame = 0; frame < frames; ++frame) {
            tester.InternalUpdate();
            Step();
        }
        return *tester.Model();
    }

    // Looked up afresh on each call, so it follows a change of model. Each level of detail has
    // parts of its own.
    LodJetParts& Parts(std::string_view level = "Level0") { return tester.Owner().Find(level)->Require<LodJetParts>(); }

    // The size of the turn without its direction; where the direction matters, the tests use
    // `Shift` or a forward vector.
    static float Deflection(const RotatablePiece& piece) {
        return Angle(piece.defaultRotation, piece.piece->LocalRotation());
    }

    /// How far the middle of a surface has moved from where it was modelled.
    static Vec3 Shift(const RotatablePiece& piece) {
        // The surfaces are modelled where they sit on the aircraft, so at rest a mesh point and
        // its world position are the same. This holds only while the model stands unturned at the
        // origin.
        const MeshRenderer& surface = *piece.piece->GetInChildren<MeshRenderer>();
        const Vec3 middle = surface.mesh->bounds.Center();
        return surface.Owner().WorldTransform().Point(middle) - middle;
    }

    AircraftTester& tester = NewObject("Tester").Add<AircraftTester>();
};

TEST_F(AircraftRig, PortsTakeTurnsAndEachShotFlashesItsOwnMuzzle) {
    auto& rig = Show({});
    const auto guns = rig.gunPortsContainer->GetChildrenTransforms();
    const auto rails = rig.missilePortsContainer->GetChildrenTransforms();
    ASSERT_EQ(guns.size(), 2);

    for (int shot = 0; shot < 4; ++shot) {
        // Any running shot number will do; the port is its remainder. Shots 0 and 2 leave from the
        // first gun, 1 and 3 from the second, and the other gun's flash has to be off by then.
        EXPECT_EQ(rig.NextGunSlotTransform(shot), guns[shot % 2].Get());
        Step();
        EXPECT_TRUE(guns[shot % 2]->Find("MuzzleFlash")->IsActive());
        EXPECT_FALSE(guns[1 - shot % 2]->Find("MuzzleFlash")->IsActive());
    }
    EXPECT_NEAR(ToEuler(guns[0]->Find("MuzzleFlash")->LocalRotation()).z, 60, 0.01);
    // Wraps in the same way: with four rails, shot 5 leaves from rail 1.
    EXPECT_EQ(rig.NextMissilePortTransform(rails.size() + 1), rails[1].Get());
}

TEST_F(AircraftRig, EveryModelDeflectsItsSurfacesAsAPilotWouldExpectAndEasesThemBack) {
    for (const AircraftPrefabsEnum type : {f16Model, mig23Model, su33Model, f22Model}) {
        SCOPED_TRACE(static_cast<int>(type));
        // What the flight model sends for a climbing turn to the right.
        Show({.aircraftType = type,
              .flapLeftRotation = 1,
              .flapRightRotation = -1,
              .elevatorRotation = -1,
              .rudderRotation = -1},
             60);
        for (const char* level : {"Level0", "Level1"}) {
            const LodJetParts& parts = Parts(level);
            // To roll right, the left flap goes down and lifts its wing while the right one goes
            // up.
            EXPECT_LT(Shift(parts.flapLeft).y, -0.05);
            EXPECT_GT(Shift(parts.flapRight).y, 0.05);
            EXPECT_NEAR(Deflection(parts.elevatorLeft), 30, 0.2);
            // A surface turned by 30 degrees has a forward vector with a height of -sin 30 = -0.5.
            // The check of the left one sees only the size of the turn, this one also its
            // direction.
            EXPECT_NEAR(parts.elevatorRight.piece->Find("Surface")->Forward().y, -0.5, 0.01) << "its leading edge dips";
            // Without this, a model with no rudders would pass the loop below unchecked.
            ASSERT_FALSE(parts.rudders.empty());
            for (const RotatablePiece& rudder : parts.rudders) EXPECT_GT(Shift(rudder).x, 0.03);
        }

        // A disabled surface is no longer moved: it stays at its full 40 degrees while the left
        // flap eases back to rest under the same neutral options.
        Parts().flapRight.enabled = false;
        Show({.aircraftType = type}, 60);
        EXPECT_LT(Length(Shift(Parts().flapLeft)), 0.01);
        EXPECT_NEAR(Deflection(Parts().flapRight), 40, 0.2);
    }
}

TEST_F(AircraftRig, SwingWingsFoldBackTenTimesSlowerThanTheOtherSurfaces) {
    Show({.aircraftType = mig23Model, .elevatorRotation = 1, .wingRotators = 1});
    // One frame covers a sixth of the way for an elevator, 30 / 6 = 5 degrees, but a sixtieth for
    // a wing, 44 / 60, or about 0.73.
    EXPECT_NEAR(Deflection(Parts().elevatorLeft), 30 / 6.0, 0.1);
    EXPECT_NEAR(Deflection(Parts().wingRotatorLeft), 44 / 60.0, 0.1);

    // The wings are so slow that they need these further 300 frames to fold. Their tips then lie
    // more than a unit further back, and the left one mirrors the right in x.
    Show(tester.options, 300);
    const Vec3 left = Shift(Parts().wingRotatorLeft), right = Shift(Parts().wingRotatorRight);
    EXPECT_LT(right.z, -1);
    EXPECT_LT(Distance(left, right * Vec3(-1, 1, 1)), 0.01);
}

TEST_F(AircraftRig, IntensitySetsTheFlameAndBrakingShowsTheVapour) {
    auto& rig = Show({.aircraftType = su33Model});
    auto& flame = *rig.Owner().GetInChildren<Gameplay::AfterburnerParticles>();
    // The two ends of the range: at 0 the flame is short and faint but still there, at 1 it is
    // longer, wider and denser, and its cloud is faster.
    for (const auto& [intensity, scale, alpha, speed] :
         {std::tuple(0.f, Vec3(1, 1, 0.5f), 0.2f, 10.f), {1.f, Vec3(1.4f, 1.4f, 1.5f), 0.6f, 50.f}}) {
        rig.UpdateAfterBurn(intensity);
        EXPECT_LT(Distance(flame.Owner().LocalScale(), scale), 1e-5);
        EXPECT_FLOAT_EQ(flame.renderers[0]->material->GetColor("_TintColor").a, alpha);
        EXPECT_FLOAT_EQ(flame.afterburnerCloud->settings.startSpeed, speed);
    }

    const Object& vapour = *rig.Owner().Find("BrakeVapour");
    EXPECT_FALSE(vapour.IsActive());
    rig.UpdateBreak(true);
    EXPECT_TRUE(vapour.IsActive());
}

TEST_F(AircraftRig, ItsColliderLeadsToTheEntityAndReportsContacts) {
    Object& entity = NewObject("Jet");
    auto& rig = entity.Instantiate(Content::AircraftPrefabs().GetRandomAircraft().gameplayPrefab)
                    .Require<GameplayAircraftVisualsController>();
    rig.Setup(&entity);
    std::vector<std::string> touched;
    // Subscribed before the rock exists, so that its first contact can't be missed.
    rig.GetJetCollisionReference().ColliderTriggerEntered.Add(
        this, [&](Physics::Collider& other) { touched.push_back(other.Owner().Name()); });

    NewObject("Rock").Add<Physics::Collider>(Physics::Shape::Sphere(1), Vec3(3, 0, 0));
    Step(4);

    // Exactly one entry after four steps: the rock is reported when it enters, not again for as
    // long as it overlaps.
    EXPECT_THAT(touched, testing::ElementsAre("Rock"));
    EXPECT_EQ(rig.GetJetCollisionReference().EntityObject, &entity);
}

TEST_F(AircraftRig, ASheetWiderThanItIsHighPlaysEveryCellInReadingOrder) {
    Object& sprite = NewObject();
    const Material& material = *sprite.Add<MeshRenderer>(nullptr).material;
    // Four columns, two rows and ten cells a second.
    sprite.Add<Gameplay::AnimatedTextureUVs>(4, 2, 10).Setup();
    EXPECT_EQ(material.GetTextureScale("_MainTex"), Vec2(0.25f, 0.5f));

    // At ten cells a second a cell lasts six steps. Starting three steps in reads each one in its
    // middle, away from the moment of change.
    Step(3);
    for (int cell = 0; cell < 9; ++cell) {
        // Texture height counts from the bottom, so the upper row has the offset 0.5. Cell 5 is
        // column 1 of the lower row, (0.25, 0), and cell 8 starts again at the first.
        EXPECT_EQ(material.GetTextureOffset("_MainTex"), Vec2(cell % 4 * 0.25f, cell % 8 < 4 ? 0.5f : 0)) << cell;
        Step(6);
    }
}

TEST_F(AircraftRig, ABoundPartIsCarriedRound) {
    Object &wing = NewObject(), &lamp = NewObject();
    lamp.SetPosition({2, 0, 0});
    auto& bind = lamp.Add<AircraftPartTransformBind>();
    bind.bindedTransform = wing;
    bind.isBinded = true;
    // Comes after the lamp has been placed and bound, and before the wing turns: the lamp is then
    // carried from this position.
    bind.ResetDefaultPosition();

    wing.SetLocalRotation(AngleAxis(90, Axis::Up));
    Step();
    // A quarter turn about the up axis takes +x to -z here.
    EXPECT_LT(Distance(lamp.Position(), {0, 0, -2}), 1e-4);
}

TEST_F(AircraftRig, ThePreviewKeepsItsPaintJobOnTheNextModel) {
    Show({.paintjobType = AircraftPaintjobsEnum::brazilPaintJobTest});
    auto& rig = Show({.aircraftType = f22Model, .paintjobType = AircraftPaintjobsEnum::brazilPaintJobTest});

    // The first model is gone, not merely hidden beside the second.
    EXPECT_EQ(tester.Owner().Children().size(), 1);
    // Every level is checked, or the paint could vanish as the aircraft moves away.
    for (const LodGroup::Level& level : rig.JetLods()) {
        for (const Ref<MeshRenderer>& renderer : level.renderers)
            EXPECT_GT(renderer->propertyBlock.GetFloat("_PaintjobStr"), 0);
    }
}

// Has no expectations of its own; the pictures are for looking at.
TEST_F(AircraftRig, Screenshots) {
    Object& studio = NewObject("Studio");
    studio.Add<Atmosphere>();
    studio.Add<Sun>().shadowRadius = 10;
    studio.SetRotation(FromEuler({50, 290, 0}));
    auto& camera = NewObject("Camera").Add<Camera>();
    camera.fieldOfView = 30;
    camera.backgroundColor = Color::Hex(0x9CC3E4);
    const auto shoot = [&](const std::string& name, float pitch, float yaw, float distance) {
        const Quat rotation = FromEuler({pitch, yaw, 0});
        // Backs away from the origin along its own line of sight, so the aircraft stays in the
        // centre at any angle. A pitch of 90 looks straight down, a negative one up from below.
        camera.Owner().SetPose(rotation * Vec3(0, 0, -distance), rotation);
        Driver::Screenshot(name);
    };

    Driver::SetScreenSize(960, 540);
    for (const auto& [type, name] :
         {std::pair(f16Model, "kestrel"), {mig23Model, "vandal"}, {su33Model, "tempest"}, {f22Model, "wraith"}}) {
        auto& rig = Show({.aircraftType = type});
        shoot(fmt::format("aircraft-{}", name), 22, 225, 24);
        shoot(fmt::format("aircraft-{}-below", name), -18, 245, 24);
        shoot(fmt::format("aircraft-{}-above", name), 90, 270, 30);
        rig.UpdateAfterBurn(1);
        // Given by position, so these values depend on the order of the fields in
        // `AircraftTesterOptions`. The type is unchanged, so the model keeps the afterburner set
        // just before, and 120 frames bring its surfaces round.
        Show({type, AircraftPaintjobsEnum::paintjobDefault, 0.5f, -0.5f, -0.4f, -1, 1}, 120);
        shoot(fmt::format("aircraft-{}-behind", name), 14, -28, 30);
    }
    Show({.paintjobType = AircraftPaintjobsEnum::brazilPaintJobTest});
    shoot("aircraft-paintjob", 45, 225, 26);

    Object& cards = NewObject();
    Content::MakeScreen(cards, "Cards");
    Content::AddFill(cards, "Ground", Ui::Place::Fill(), Content::Theme::Slate)
        .Owner()
        .Add<Ui::GridLayout>(Vec2(940, 540), Vec2(0));
    for (const AircraftPrefabData& model : Content::AircraftPrefabs().aircraftPrefabs) {
        Ui::AddNode(*cards.Find("Ground"), "Card").Add<Ui::Image>(model.renderImage);
    }
    // Gives the new nodes a frame before the picture is taken.
    Step();
    Driver::Screenshot("aircraft-cards");
}

}  // namespace
}  // namespace Testing

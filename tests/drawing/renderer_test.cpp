/*
 * Draws small scenes off screen and compares single pixels, or whole pictures, with what the
 * light, blending and geometry should give. The fixture fixes the screen at 160 by 120 with a
 * black background and even ambient light, and a test then places its objects in front of the
 * camera. A world point goes through the camera to a pixel of a freshly captured picture, so a
 * test can change an object or a setting between two looks at the same point. Particles need a
 * step of the world before they can be seen, while boxes are drawn as they stand.
 */
#include <imgui.h>

#include "engine/core/application.h"
#include "engine/core/immediate_gui.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/quality.h"
#include "tests/support/game/off_screen.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

constexpr Color Black = Color::Hex(0x000000);
constexpr Color Red = Color::Hex(0xFF0000);
constexpr Color Green = Color::Hex(0x00FF00);
constexpr Color Blue = Color::Hex(0x0000FF);

// Allows each channel to be off by 4, so 124 to 132 pass for 128. The signed type keeps a negative
// difference from wrapping round.
MATCHER_P3(IsRgb, red, green, blue, "") {
    *result_listener << arg.r << ", " << arg.g << ", " << arg.b;
    return glm::all(glm::lessThanEqual(glm::abs(arg - glm::ivec3(red, green, blue)), glm::ivec3(4)));
}

class RendererTest : public WorldTest {
protected:
    RendererTest() {
        Application::Get().screenSize = {160, 120};
        camera.backgroundColor = Black;
        // Color{} is white, so with the same light from above and below a box shows its own paint,
        // whichever way a face is turned. Tests that need real darkness set both to Black.
        air.ambientAbove = air.ambientBelow = Color{};
    }

    // The default argument is evaluated at each call, so boxes share a material only when a test
    // passes the same one.
    static MeshRenderer& AddBox(Vec3 center, Vec3 size, Color color, SharedMaterial material = NewMaterial()) {
        return NewObject().Add<MeshRenderer>(MeshBuilder().Paint(color).Box(center, size).Build(), std::move(material));
    }

    /// The colour that is drawn where the camera says that `point` is.
    glm::ivec3 ColorAt(Vec3 point) const {
        const Desktop::Bitmap picture = OffScreenRenderer().Capture();
        const glm::ivec3 at = camera.WorldToScreenPoint(point);
        // Screen points count y from the bottom and the rows of the bitmap from the top: with 120
        // rows, y = 0 is row 119. The point has to project into the picture.
        return picture.At(at.x, picture.size.y - 1 - at.y);
    }

    // The references are bound before the constructor's body runs, which already writes to both.
    // The objects behind them belong to the world.
    Camera& camera = NewObject().Add<Camera>();
    Atmosphere& air = NewObject().Add<Atmosphere>();
};

TEST_F(RendererTest, NearThingsHideFarOnesAndGlassTintsThem) {
    AddBox({3, 2, 10}, Vec3(1), Red);
    AddBox({0, 0, 20}, {20, 20, 1}, Blue);
    const SharedMaterial glass = NewMaterial("unlit", Blend::Alpha);
    // Only the front faces tint the wall then. Half of green over half of blue gives the 0, 128,
    // 128 expected below; a second layer from the back faces could shift it further to green.
    glass->isTwoSided = false;
    AddBox({-3, 2, 10}, Vec3(1), Green.WithAlpha(0.5f), glass);

    EXPECT_THAT(ColorAt({3, 2, 10}), IsRgb(255, 0, 0));
    EXPECT_THAT(ColorAt({3, -2, 10}), IsRgb(0, 0, 255));
    EXPECT_THAT(ColorAt({-3, 2, 10}), IsRgb(0, 128, 128));
    // The ray through this point reaches the wall's depth of 20 at x = 14, past its edge at 10, so
    // the background shows. The ray through {3, -2, 10} arrives at {6, -4, 20} and hits the wall.
    EXPECT_THAT(ColorAt({7, 0, 10}), IsRgb(0, 0, 0));
}

TEST_F(RendererTest, APropertyBlockChangesOneRendererOfASharedMaterial) {
    const SharedMaterial shared = NewMaterial();
    shared->SetColor("_Color", Red);
    // The paint is white in all three boxes, so what shows is _Color: from the block here, from
    // the shared material for the second box, and unset in the third box's own material.
    AddBox({-3, 0, 10}, Vec3(2), {}, shared).propertyBlock.SetColor("_Color", Green);
    AddBox({3, 0, 11}, Vec3(2), {}, shared);
    AddBox({0, 0, 12}, Vec3(2), {});

    EXPECT_THAT(ColorAt({-3, 0, 10}), IsRgb(0, 255, 0));
    EXPECT_THAT(ColorAt({3, 0, 11}), IsRgb(255, 0, 0));
    EXPECT_THAT(ColorAt({0, 0, 12}), IsRgb(255, 255, 255));
}

TEST_F(RendererTest, TheSunCastsShadowsWhereTheQualityAllows) {
    air.ambientAbove = air.ambientBelow = Black;
    Sun& sun = NewObject().Add<Sun>();
    // Pitched down by 30 degrees and turned towards +x, the light meets the floor with a cosine of
    // sin 30 = 0.5, hence 128. The box is 2 high and ends at x = 1, so its shadow reaches to 1 + 2
    // / tan 30, about 4.5: x = 3 lies within it and x = -3 is on the lit side.
    sun.Owner().SetRotation(FromEuler({30, 90, 0}));
    sun.color = {};
    sun.intensity = 1;
    sun.shadowRadius = 12;
    AddBox({0, -1, 0}, {40, 2, 40}, {});
    AddBox({0, 1, 0}, Vec3(2), {});
    camera.Owner().SetPose({0, 12, 0}, FromEuler({90, 0, 0}));

    EXPECT_THAT(ColorAt({-3, 0, 0}), IsRgb(128, 128, 128));
    EXPECT_THAT(ColorAt({3, 0, 0}), IsRgb(0, 0, 0));
    // Level 0 draws no shadows, so the same point gets the light of the open floor.
    Application::Get().qualityLevel = 0;
    EXPECT_THAT(ColorAt({3, 0, 0}), IsRgb(128, 128, 128));
}

TEST_F(RendererTest, ASlantingEdgeIsSoftenedEitherWayUnlessThePipelineDeclines) {
    AddBox({0, 0, 10}, Vec3(3), Red).Owner().SetRotation(FromEuler({0, 0, 20}));
    // Counts pixels that are neither whole red nor whole black. A pixel covered by one, two or
    // three quarters has a red of about 64, 128 or 191, all inside the bounds, while one sample
    // can only give 0 or 255.
    const auto blendedPixels = [](RenderPipelineAsset pipeline) {
        QualitySettings::SetRenderPipeline(std::make_shared<RenderPipelineAsset>(pipeline));
        return std::ranges::count_if(OffScreenRenderer().Capture().pixels,
                                     [](glm::u8vec4 pixel) { return pixel.r > 20 && pixel.r < 235; });
    };
    EXPECT_EQ(blendedPixels({.samples = 1}), 0);
    EXPECT_GT(blendedPixels({.samples = 4}), 60);
    EXPECT_GT(blendedPixels({.samples = 4, .multisamplesInSoftware = false}), 60);
}

TEST_F(RendererTest, ASoftenedEdgeOwesNothingToTheFrameBefore) {
    QualitySettings::SetRenderPipeline(
        std::make_shared<RenderPipelineAsset>(RenderPipelineAsset{.samples = 4, .multisamplesInSoftware = false}));
    MeshRenderer& box = AddBox({0, 0, 10}, Vec3(3), Red);
    box.Owner().SetRotation(FromEuler({0, 0, 20}));
    // The first capture is thrown away; it is there to leave a different frame behind. Position,
    // scale and background are then set to the same values each time, so two results can differ
    // only through what that frame left. They are compared exactly, without the tolerance of
    // IsRgb.
    const auto pictureAfter = [&](Vec3 before, float scale, Color background) {
        box.Owner().SetPosition(before);
        box.Owner().SetLocalScale(Vec3(scale));
        camera.backgroundColor = background;
        OffScreenRenderer().Capture();
        box.Owner().SetPosition({2, 1, 10});
        box.Owner().SetLocalScale(Vec3(1));
        camera.backgroundColor = Black;
        return OffScreenRenderer().Capture().pixels;
    };
    // After the same frame, after a larger box on another background, or after the box a little higher.
    const auto picture = pictureAfter({2, 1, 10}, 1, Black);
    EXPECT_EQ(picture, pictureAfter({2, 1, 10}, 2, Green));
    EXPECT_EQ(picture, pictureAfter({3.5f, 2.5f, 10}, 1, Blue));
}

TEST_F(RendererTest, FogThickensWithDistance) {
    air.fogColor = Blue;
    // Light falls off as exp(-density * distance), so this density halves it at 100: half of the
    // red remains and half of the fog's blue is added.
    air.fogDensity = std::log(2.f) / 100;
    AddBox({0, 0, 100}, {10, 10, 1}, Red);
    EXPECT_THAT(ColorAt({0, 0, 100}), IsRgb(128, 0, 128));
}

TEST_F(RendererTest, AllParticlesTakeOneDrawCall) {
    for (const float x : {-3.f, 3.f}) {
        Object& emitter = NewObject();
        emitter.SetPosition({x, 0, 10});
        emitter.Add<ParticleSystem>(ParticleSettings{.burst = 50, .startSize = 3, .startColor = x < 0 ? Red : Green});
    }
    Step();
    EXPECT_THAT(ColorAt({-3, 0, 10}), IsRgb(255, 0, 0));
    EXPECT_THAT(ColorAt({3, 0, 10}), IsRgb(0, 255, 0));
    // This renderer has captured nothing itself, so the count is that of the last picture, drawn
    // by ColorAt just above. Nothing but the two emitters is in view, and they still share one
    // call despite their colours.
    EXPECT_EQ(OffScreenRenderer().LastDrawCalls(), 1);
}

TEST_F(RendererTest, AMissingTextureIsReportedOnceAndDrawnWhite) {
    AddBox({0, 0, 10}, Vec3(2), Red).material->SetTexture("_MainTex", {"textures/missing.svg"});
    EXPECT_THAT(ColorAt({0, 0, 10}), IsRgb(255, 0, 0));
    // Draws a second time, to show that the failed load is not tried and reported again. White
    // leaves the red paint as it is.
    EXPECT_THAT(ColorAt({0, 0, 10}), IsRgb(255, 0, 0));
    EXPECT_EQ(log.TakeErrors("missing.svg"), 1u);
}

TEST_F(RendererTest, TheImmediateGuiIsDrawnOnTop) {
    AddBox({0, 0, 10}, {40, 40, 1}, Red);
    ImmediateGui::Get().OnDraw.Add(this, [] {
        // In GUI coordinates, which start at the top left, this is the upper left quarter of the
        // screen. The first point below falls into it and the second into the opposite quarter.
        ImGui::GetForegroundDrawList()->AddRectFilled({0, 0}, {80, 60}, IM_COL32(0, 255, 0, 255));
    });
    EXPECT_THAT(ColorAt({-1, 1, 10}), IsRgb(0, 255, 0));
    EXPECT_THAT(ColorAt({1, -1, 10}), IsRgb(255, 0, 0));
}

}  // namespace
}  // namespace Testing

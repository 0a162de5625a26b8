/*
 * Checks how cameras map world points to the screen, how they stack by depth, and how a SceneView
 * sorts renderers into opaque, transparent and shadow-casting lists. Its fixture holds one camera
 * and one view, and Seen gathers afresh on each call, so a test can move objects or change the
 * mask between two looks. The last test covers a render pipeline that lasts as long as the object
 * that brought it.
 */
#include "engine/graphics/scene_view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/application.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/quality.h"
#include "tests/support/world_test.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneViewTest : public WorldTest {
protected:
    // A 2:1 screen with a 90 degree vertical view: at depth d the camera sees d up and down and 2d
    // to each side.
    SceneViewTest() {
        Application::Get().screenSize = {2000, 1000};
        camera.fieldOfView = 90;
    }

    static MeshRenderer& AddCube(Object& object, Vec3 position, Blend blend = Blend::Opaque) {
        object.SetPosition(position);
        return object.Add<MeshRenderer>(MeshBuilder().Box({}, Vec3(2)).Build(), NewMaterial("lit", blend));
    }

    std::vector<std::string> Seen(std::vector<SceneView::Item> SceneView::*list = &SceneView::opaque,
                                  float lodBias = 1) {
        view.Gather(camera, lodBias);
        std::vector<std::string> names;
        for (const SceneView::Item& item : view.*list) names.push_back(item.renderer->Owner().Name());
        return names;
    }

    Camera& camera = NewObject().Add<Camera>();
    SceneView view;
};

TEST_F(SceneViewTest, WorldPointsLandOnTheScreenAndFollowTheView) {
    // Turned by 90 degrees, the camera looks along +X with -Z on its right. The point lies 10
    // ahead, 10 right and 5 up, so x = 1000 + 1000 * 10/20 and y = 500 + 500 * 5/10.
    camera.Owner().SetPose({10, 0, 0}, FromEuler({0, 90, 0}));
    const Vec3 point(20, 5, -10);
    EXPECT_LT(Distance(camera.WorldToScreenPoint(point), {1500, 750, 10}), 0.01f);
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, 0}).z, -10, 0.01f);

    // Multiplying from the left moves points in camera space: the 10 to the right becomes 0, the
    // middle of the screen.
    camera.SetViewMatrix(glm::translate(Mat4(1), {-10, 0, 0}) * camera.ViewMatrix());
    EXPECT_NEAR(camera.WorldToScreenPoint(point).x, 1000, 0.01f);
    camera.ResetViewMatrix();
    EXPECT_NEAR(camera.WorldToScreenPoint(point).x, 1500, 0.01f);
}

TEST_F(SceneViewTest, TheDeepestFullCameraHidesThoseBelowIt) {
    Camera &overlay = NewObject().Add<Camera>(), &above = NewObject().Add<Camera>();
    overlay.background = Camera::Background::Keep;
    overlay.depth = 5;
    above.depth = 1;
    std::vector<const Camera*> stack;
    Camera::Stack(stack);
    EXPECT_THAT(stack, ElementsAre(&above, &overlay));
    above.SetEnabled(false);
    Camera::Stack(stack);
    EXPECT_THAT(stack, ElementsAre(&camera, &overlay));
}

TEST_F(SceneViewTest, CullsAndSortsMeshes) {
    AddCube(NewObject("far"), {0, 0, 50});
    // The centre is outside, as the view ends at x = 20 at this depth, but the cube's near side
    // reaches in.
    AddCube(NewObject("at the edge"), {20.5f, 0, 10});
    AddCube(NewObject("beside"), {30, 0, 10});
    AddCube(NewObject("behind"), {0, 0, -10});
    AddCube(NewObject("other layer"), {0, 0, 10}).Owner().SetLayer(3);
    AddCube(NewObject("near glass"), {0, 0, 5}, Blend::Alpha);
    AddCube(NewObject("far glass"), {0, 0, 9}, Blend::Alpha);
    camera.cullingMask = ~(1u << 3);

    EXPECT_THAT(Seen(), ElementsAre("at the edge", "far"));
    EXPECT_THAT(Seen(&SceneView::transparent), ElementsAre("far glass", "near glass"));
    EXPECT_THAT(Seen(&SceneView::shadowCasters), testing::Contains("behind"));
}

TEST_F(SceneViewTest, ShowsOneLevelOfDetail) {
    Object& model = NewObject();
    LodGroup& group = model.Add<LodGroup>();
    // At 90 degrees the share of the screen's height is size / (2 * distance): 2/18 = 0.11 passes
    // 0.1, a bias of 0.5 halves it to 0.056, and 2/202 = 0.0099 misses even 0.01.
    group.size = 2;
    group.AddLevel(0.1f, AddCube(model.AddChild("fine"), {}).Owner());
    group.AddLevel(0.01f, AddCube(model.AddChild("coarse"), {}).Owner());

    model.SetPosition({0, 0, 9});
    EXPECT_THAT(Seen(), ElementsAre("fine"));
    EXPECT_THAT(Seen(&SceneView::opaque, 0.5f), ElementsAre("coarse"));
    model.SetPosition({0, 0, 101});
    EXPECT_THAT(Seen(), IsEmpty());
}

TEST_F(SceneViewTest, ASceneKeepsItsRenderPipelineForItsOwnLifetime) {
    const auto usual = QualitySettings::RenderPipeline();
    const auto own = std::make_shared<RenderPipelineAsset>();
    Object& holder = Instantiate([&](Object& root) { root.Add<ApplyRenderPipelineOnCreate>().pipelineAsset = own; });
    // Deactivating the holder must not bring the usual pipeline back; its destruction does, once a
    // step has run.
    holder.SetActive(false);
    EXPECT_EQ(QualitySettings::RenderPipeline(), own);
    holder.Destroy();
    Step();
    EXPECT_EQ(QualitySettings::RenderPipeline(), usual);
}

}  // namespace
}  // namespace Testing

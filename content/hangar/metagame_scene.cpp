/*
 * Builds the scene in which an aircraft stands in its hangar: light and sky, the building, the
 * jet's holder and the cameras. The components find each other through references set here, with
 * the HangarController as the hub: it gets the jet holder first and is then handed to the camera
 * rig, which fills in the rest. The controller and the focus manager are given the same three
 * camera components, so both act on one set.
 */
#include "content/aircraft/aircraft_catalogue.h"
#include "content/aircraft/airframe_shapes.h"
#include "content/hangar/hangar_building.h"
#include "content/hangar/hangar_scenes.h"
#include "engine/graphics/graphics.h"
#include "menus/hangar/hangar_controller.h"
#include "menus/hangar/scene_components.h"

namespace Aerovant::Content {
namespace {

using namespace Menus;

constexpr float BuildingYaw = 68;  // puts the door behind the aircraft in the opening view
constexpr float FieldOfView = 36;

struct Viewpoint {
    const char* name;
    Vec3 subject;
    float pitch;
    float yaw;
    float distance;
};

// The stores have their cards along the bottom and their panel on the right, so each view aims below and to the
// right of its subject.
const Viewpoint AircraftView{"AircraftView", {0, 1.8f, -0.5f}, 15, 228, 26};
// The names become the names of scene objects, and nothing here keeps a reference to those
// objects, so treat the strings as identifiers and not as labels.
const Viewpoint PartViews[] = {{"Cockpit", {0, 2.7f, 4.2f}, 16, 232, 12},
                               {"Fuselage", {0, 2.3f, 0}, 10, 262, 24},
                               {"Wings", {0, 2.1f, -1.2f}, 42, 205, 25},
                               {"Turbo", {0, 2.5f, -5.5f}, 9, 322, 15},
                               {"Weapons", {2.8f, 1.7f, -0.8f}, 2, 218, 13}};

// The camera stands `distance` back along its own view axis, then slides right and down by a share
// of that distance, so the framing stays alike near and far. At 26 the slide is 2.86 right and
// 1.04 down, which leaves the subject left of and above the middle.
Object& AddViewpoint(Object& parent, const Viewpoint& view) {
    const Quat rotation = FromEuler({view.pitch, view.yaw, 0});
    Object& object = parent.AddChild(view.name);
    object.SetPose(view.subject + rotation * Vec3(0.11f, -0.04f, -1) * view.distance, rotation);
    return object;
}

void AddLighting(Scene& scene) {
    Object& floodlight = scene.AddObject("Floodlight");
    floodlight.SetRotation(FromEuler({66, 275, 0}));
    auto& sun = floodlight.Add<Sun>();
    sun.color = Color::Hex(0xFFF6EA);
    sun.intensity = 0.7f;
    sun.shadowRadius = 11;
    sun.shadowStrength = 0.9f;

    Object& air = scene.AddObject("Atmosphere");
    auto& atmosphere = air.Add<Atmosphere>();
    atmosphere.ambientAbove = Color::Hex(0x8794AC);
    atmosphere.ambientBelow = Color::Hex(0x5C6880);
    // The same colour as the sky's `_Horizon` below, so far things fade into the sky without a
    // visible edge; change the two together.
    atmosphere.fogColor = Color::Hex(0xFFC9A0);
    atmosphere.sky = NewMaterial("sky");
    atmosphere.sky->SetColor("_Zenith", Color::Hex(0x2F5AA8));
    atmosphere.sky->SetColor("_Horizon", Color::Hex(0xFFC9A0));
    atmosphere.sky->SetTexture("_Clouds", {"shaders/high_clouds.frag"});
    air.Add<SkyRotation>();
}

HangarCamera& AddOrbit(Object& camera, Object& hangar) {
    auto& fingers = hangar.Add<TouchDrag>();
    fingers.dragFactor = 16;
    fingers.multiTouch = true;

    auto& orbit = camera.Add<HangarCamera>();
    orbit.touchDrag = fingers;
    orbit.cameraTarget = hangar.AddChild("CameraTarget");
    // As high as the JetPivot, so the orbit turns about the point that holds the aircraft.
    orbit.cameraTarget->SetLocalPosition({0, Airframe::GroundClearance, 0});
    orbit.distanceMin = 21;
    orbit.distanceMax = 29;
    orbit.yMinLimit = 2;
    orbit.fovMin = 22;
    // The wide end of the zoom equals the lens that the camera starts with.
    orbit.fovMax = FieldOfView;
    orbit.initialCamHeight = 10.5f;
    orbit.visualOffset = {-0.4f, -0.4f, 0};
    orbit.visualOffsetGarage = {-2.5f, 1, 0};
    return orbit;
}

void AddCameraRig(Scene& scene, HangarController& controller) {
    Object& object = scene.AddObject("Camera");
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = FieldOfView;
    camera.farClip = 3000;

    auto& focus = object.Add<CameraFocusManager>();
    controller.CameraFocusManager = focus;
    controller.HangarCamera = focus.hangarCamera = AddOrbit(object, controller.Owner());
    controller.AircraftCamera = focus.aircraftCamera = object.Add<AircraftCamera>();
    controller.UpgradeCamera = focus.upgradeCamera = object.Add<UpgradeCamera>();
    focus.animationCurve = focus.aircraftCamera->animationCurve = focus.upgradeCamera->animationCurve =
        Curve::EaseInOut();
    focus.aircraftCamera->target = AddViewpoint(controller.Owner(), AircraftView);
    focus.upgradeCamera->visualOffset = {-1, 0.5f, 0};

    Object& viewPositions = scene.AddObject("ViewPositions");
    for (const Viewpoint& view : PartViews) AddViewpoint(viewPositions, view);
}

}  // namespace

void BuildMetagameScene(Scene& scene) {
    AddLighting(scene);
    Object& building = scene.Instantiate(BuildHangarBuilding);
    // Only the building turns, so the yaw of each viewpoint keeps its meaning relative to the
    // aircraft, whatever angle the door needs.
    building.SetRotation(AngleAxis(BuildingYaw, Axis::Up));

    Object& hangar = scene.AddObject("Hangar");
    auto& jet = hangar.Add<HangarJet>();
    jet.aircraftPrefabsCollection = &AircraftPrefabs();
    jet.jetObjectPivot = hangar.AddChild("JetPivot");
    jet.jetObjectPivot->SetLocalPosition({0, Airframe::GroundClearance, 0});

    auto& controller = hangar.Add<HangarController>();
    controller.HangarJet = jet;
    AddCameraRig(scene, controller);
}

}  // namespace Aerovant::Content

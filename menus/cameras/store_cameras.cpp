#include "menus/cameras/store_cameras.h"

#include "engine/core/scenes.h"

namespace Aerovant::Menus {
namespace {

constexpr std::string_view PartNames[] = {"Cockpit", "Fuselage", "Wings", "Turbo", "Weapons"};

}  // namespace

std::optional<UpgradePartName> ParseUpgradePartName(std::string_view name) {
    const auto found = std::ranges::find(PartNames, name);
    if (found == std::end(PartNames)) return std::nullopt;
    return static_cast<UpgradePartName>(found - std::begin(PartNames));
}

void MovableCamera::Created() {
    cameraObject = Owner().Require<Camera>();
}

Routine MovableCamera::MoveCamera(Ref<Object> from, Ref<Object> to) {
    return Travel(delta, [=, this, start = Pose::Of(*from), end = Pose::Of(*to)](float fraction) {
        if (from && to) PlaceBetween(*cameraObject, start, end, animationCurve.Evaluate(fraction), camOffset);
    });
}

void UpgradeCamera::SetPartView(UpgradePartName part) {
    if (!_viewPositions) Init();
    currentUpgradeType = part;
    StartMovingCamera(part);
}

void UpgradeCamera::ResetCamera() {
    StopAllRoutines();
    _viewPositions = nullptr;
}

void UpgradeCamera::FocusOnUpgrade() {
    Init();
    cameraObject->ResetViewMatrix();
    const size_t next = (static_cast<size_t>(currentUpgradeType) + 1) % std::size(PartNames);
    currentUpgradeType = static_cast<UpgradePartName>(next);
    StartRoutine(ChangeVisualState(Vec3(0), visualOffset));
}

void UpgradeCamera::Init() {
    _partsPos.clear();
    _viewPositions = Scenes::Get().FindObject("ViewPositions");
    if (!_viewPositions) return;
    for (Object* const view : _viewPositions->Children()) _partsPos.try_emplace(view->Name(), view);
}

void UpgradeCamera::StartMovingCamera(UpgradePartName part) {
    _partMove.Stop();
    const std::string_view name = PartNames[static_cast<size_t>(part)];
    const auto view = _partsPos.find(name);
    if (view == _partsPos.end() || !view->second)
        return Log::Warning("The hangar has no view of the part \"{}\"", name);
    _partMove = StartRoutine(MoveCamera(Owner(), view->second));
}

Routine UpgradeCamera::ChangeVisualState(Vec3 from, Vec3 to) {
    return Blend(delta, Curve(), [=, this](float t) { camOffset = glm::mix(from, to, t); });
}

}  // namespace Aerovant::Menus

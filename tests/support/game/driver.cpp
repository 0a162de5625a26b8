/*
 * Plays the game's interface as a finger and a keyboard would. Objects are named by paths, which
 * are looked up anew in the live scenes on each call. Touches and text are queued in Input, and a
 * step follows each so that the game handles it before the next. Tap() first checks that its
 * target is shown and can be reached, and throws with the reason if not.
 */
#include "tests/support/game/driver.h"

#include "engine/core/application.h"
#include "engine/core/files.h"
#include "engine/core/input.h"
#include "engine/core/scenes.h"
#include "engine/ui/pointer_router.h"
#include "tests/support/game/off_screen.h"
#include "tests/support/stepping.h"

namespace Testing::Driver {

using namespace Engine;

namespace {

constexpr int Finger = 0;

// Goes depth first and skips hidden branches. A matching name takes the first piece off the path
// for the children only, and levels between pieces may be left out: "Menu/Play" finds a Play at
// any depth below Menu. The search goes on after a hit, so the last match wins.
void Search(Object& object, std::string_view path, Object*& found) {
    if (!object.IsActiveInHierarchy() || object.IsBeingDestroyed()) return;
    const size_t slash = path.find('/');
    if (object.Name() == path.substr(0, slash)) {
        if (slash == path.npos) {
            found = &object;
        } else {
            path.remove_prefix(slash + 1);
        }
    }
    for (Object* child : object.Children()) Search(*child, path, found);
}

void Touch(TouchPhase phase, Vec2 point) {
    Input::Get().QueueTouch(Finger, phase, point);
    Step();
}

}  // namespace

Object* Find(std::string_view path) {
    Object* found = nullptr;
    for (Object* root : Scenes::Get().Roots()) Search(*root, path, found);
    return found;
}

Object& Require(std::string_view path) {
    Object* const found = Find(path);
    if (!found) throw std::runtime_error(fmt::format("\"{}\" is not there, or is hidden", path));
    return *found;
}

bool IsShown(std::string_view path) {
    const Object* const node = Find(path);
    // Only the centre has to be on the screen; an object partly outside may still count as shown.
    if (!node || !Rect{{0, 0}, Application::Get().screenSize}.Contains(CenterOf(path))) return false;
    // Climbs to the nearest canvas, which is checked too and ends the walk. One group with no
    // opacity on the way hides the object.
    for (const Object* object = node; object; object = object->Get<Ui::Canvas>() ? nullptr : object->Parent()) {
        if (const auto* group = object->Get<Ui::Group>(); group && group->alpha <= 0) return false;
    }
    return true;
}

bool CanTap(std::string_view path) {
    if (!IsShown(path)) return false;
    const Object* const reached = Ui::PointerRouter::PressTargetAt(CenterOf(path));
    // The press may land on a part of the named object, or on a parent that takes it, as when the
    // path names the label of a button.
    return reached && (reached->IsInside(Require(path)) || Require(path).IsInside(*reached));
}

std::string TextOf(std::string_view path) {
    const auto* const text = Require(path).GetInChildren<Ui::Text>();
    if (!text) throw std::runtime_error(fmt::format("\"{}\" has no text", path));
    return text->Value();
}

Vec2 CenterOf(std::string_view path) {
    // Brings the layout up to date first, or the centre could be that of an earlier arrangement.
    Ui::Canvas::UpdateLayouts();
    return Require(path).Require<Ui::Rectangle>().ScreenRect().Center();
}

void Tap(std::string_view path) {
    if (!IsShown(path)) throw std::runtime_error(fmt::format("\"{}\" is not there, or is hidden", path));
    if (!CanTap(path)) {
        // What lies on top is named in the message. If nothing is hit at that point, the text
        // blames a mask.
        const Object* const cover = Ui::Canvas::HitTest(CenterOf(path));
        throw std::runtime_error(fmt::format("\"{}\" is covered by \"{}\"", path, cover ? cover->Name() : "its mask"));
    }
    TapAt(CenterOf(path));
}

void TapAt(Vec2 point) {
    // Press and release each get a step of their own, so the game sees them in different frames.
    Touch(TouchPhase::Began, point);
    Touch(TouchPhase::Ended, point);
}

void Drag(Vec2 from, Vec2 to, double seconds, double restSeconds) {
    Touch(TouchPhase::Began, from);
    // At least one frame, so that a drag of 0 seconds still moves and the division below is valid.
    // The last frame's share is 1, which lands exactly on `to`.
    const int frames = std::max(1, static_cast<int>(seconds / FrameSeconds));
    for (int frame = 1; frame <= frames; ++frame)
        Touch(TouchPhase::Moved, Lerp(from, to, static_cast<float>(frame) / frames));
    // The finger rests at `to` before it is lifted, so a drag can end without motion.
    StepFor(restSeconds);
    Touch(TouchPhase::Ended, to);
}

void Type(std::string text) {
    Input::Get().QueueText(std::move(text));
    Step();
}

void SetScreenSize(int width, int height) {
    Application::Get().screenSize = {width, height};
    Step();
}

void Screenshot(const std::string& name) {
    const std::filesystem::path folder = Files::ProgramFolder().parent_path() / "screens";
    std::filesystem::create_directories(folder);
    Ui::Canvas::UpdateLayouts();
    OffScreenRenderer().Capture().SavePng(folder / (name + ".png"));
}

void ScreenshotAllShapes(const std::string& name) {
    const Vec2 original = Application::Get().screenSize;
    const std::pair<const char*, glm::ivec2> shapes[] = {
        {"-16x9", {1280, 720}}, {"-20x9", {1600, 720}}, {"-4x3", {1024, 768}}};
    for (const auto& [suffix, size] : shapes) {
        // Goes through a step, so the game can react to each shape before its picture is taken.
        // The name "menu" gives menu-16x9.png, menu-20x9.png and menu-4x3.png.
        SetScreenSize(size.x, size.y);
        Screenshot(name + suffix);
    }
    // The size is put back for whatever the test does next.
    SetScreenSize(original.x, original.y);
}

}  // namespace Testing::Driver

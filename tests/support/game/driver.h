#pragma once

#include <string>

#include "engine/ui/ui.h"

/// Plays the current world as a person would: through pointer and key events, and only on what can be seen.
///
/// A path is one name, or several joined by "/" of which each lies somewhere below the one before, as in
/// "GenericPopup/RightButton". What cannot be done throws, which fails the test.
namespace Testing::Driver {

using Engine::Object;
using Engine::Vec2;

/// The last active node of that path, or null.
Object* Find(std::string_view path);
Object& Require(std::string_view path);
/// Active, on the screen and not faded out.
bool IsShown(std::string_view path);
/// Shown, and a finger on its middle would reach it.
bool CanTap(std::string_view path);
/// The first text at or below the node.
std::string TextOf(std::string_view path);
Vec2 CenterOf(std::string_view path);

void Tap(std::string_view path);
void TapAt(Vec2 point);
/// Lets go while still moving, unless `restSeconds` is given.
void Drag(Vec2 from, Vec2 to, double seconds = 0.25, double restSeconds = 0);
void Type(std::string text);

void SetScreenSize(int width, int height);
/// Draws the world as it is into build/screens/NAME.png.
void Screenshot(const std::string& name);
/// The same at 16:9, 20:9 and 4:3.
void ScreenshotAllShapes(const std::string& name);

}  // namespace Testing::Driver

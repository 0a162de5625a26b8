/*
 * Copies the debug switch onto the label container each frame and, while that is active, refreshes
 * the three readings.
 */
#include "combat/debug/debug_text.h"

#include "combat/debug/cheat_data.h"
#include "engine/core/input.h"

namespace Aerovant::Gameplay {
namespace {

std::string ToText(Vec3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

}  // namespace

void DebugText::Update() {
    labelsContainer->SetActive(CheatData::Instance().ShowJetDebugText);
    // The early return skips the formatting while the labels are hidden.
    if (!labelsContainer->IsActive()) return;
    accelerometerLabel->SetValue(ToText(Input::Get().acceleration));
    gyroDataLabel->SetValue(ToText(gyroComponent->input));
    pingLabel->SetValue(fmt::format("{:.3f}", networkingManager->Ping()));
}

}  // namespace Aerovant::Gameplay

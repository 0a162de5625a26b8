/*
 * Draws the debug console as a Dear ImGui window: its options as buttons and checkboxes, and the
 * inspected object as an editable tree of JSON. The constructor subscribes to the console's
 * visibility, and DrawConsole is registered for drawing while it is visible. Edits are made in a
 * JSON record read afresh for each drawing, and written back at once.
 */
#include "engine/desktop/console_window.h"

#include <SDL.h>
#include <imgui.h>

#include "engine/core/debug_console.h"
#include "engine/core/immediate_gui.h"
#include "engine/core/json.h"
#include "engine/core/json_library.h"
#include "engine/core/log.h"

namespace Engine::Desktop {
namespace {

// A header is drawn wherever the category differs from the previous option's, so options of one
// category must be adjacent to share it.
void DrawOptions(const std::vector<DebugConsole::Option>& options) {
    const std::string* category = nullptr;
    bool isOpen = false;
    for (const DebugConsole::Option& option : options) {
        if (!category || *category != option.category)
            isOpen = ImGui::CollapsingHeader(option.category.c_str(), ImGuiTreeNodeFlags_DefaultOpen);
        category = &option.category;
        if (!isOpen) continue;
        bool isOn = option.isOn && option.isOn();
        // The toggled isOn is dropped; the next drawing asks the option again.
        if (option.isOn ? ImGui::Checkbox(option.name.c_str(), &isOn) : ImGui::Button(option.name.c_str()))
            Log::Guarded(option.activate);
    }
}

bool DrawField(const char* name, Json::Value& value);

/// These return whether the user changed something.
bool DrawMembers(Json::Value& record) {
    bool isChanged = false;
    // Unlike ||, |= draws the remaining fields even after one has changed.
    for (auto& member : record.items()) isChanged |= DrawField(member.key().c_str(), member.value());
    return isChanged;
}

bool DrawField(const char* name, Json::Value& value) {
    bool isChanged = false;
    if (value.is_structured()) {
        // A closed node must not be popped, hence the early return.
        if (!ImGui::TreeNodeEx(name, ImGuiTreeNodeFlags_DefaultOpen)) return false;
        isChanged = DrawMembers(value);
        ImGui::TreePop();
    } else if (value.is_boolean()) {
        // The pointer leads into the record itself, so the widget edits it in place.
        isChanged = ImGui::Checkbox(name, value.get_ptr<bool*>());
    } else if (value.is_number_float()) {
        isChanged = ImGui::InputDouble(name, value.get_ptr<double*>(), 0, 0, "%g");
    } else {
        // Integers, strings and null are shown but cannot be edited.
        ImGui::LabelText(name, "%s", value.dump().c_str());
    }
    return isChanged;
}

void DrawInspector(const DebugConsole::Inspected& inspected) {
    if (!ImGui::CollapsingHeader(("Inspector: " + inspected.name).c_str(), ImGuiTreeNodeFlags_DefaultOpen)) return;
    Json::Value record = Json::Parse<Json::Value>(inspected.read());
    ImGui::PushItemWidth(140);
    if (DrawMembers(record)) Log::Guarded([&] { inspected.write(record.dump()); });
    ImGui::PopItemWidth();
}

void DrawConsole() {
    DebugConsole& console = DebugConsole::Get();
    bool staysOpen = true;
    ImGui::SetNextWindowPos({16, 16}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Debug console (F1)", &staysOpen, ImGuiWindowFlags_AlwaysAutoResize)) {
        DrawOptions(console.options);
        if (console.inspected) DrawInspector(*console.inspected);
    }
    // ImGui wants End even when Begin returned false for a collapsed window.
    ImGui::End();
    console.SetVisible(staysOpen);
}

}  // namespace

ConsoleWindow::ConsoleWindow() {
    DebugConsole& console = DebugConsole::Get();
    console.CopyToClipboard.Add(this, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    console.OnVisibilityChanged.Add(this, [this](bool isVisible) {
        // Ending the scope first keeps a repeated report of visibility from drawing the console
        // twice.
        _whileVisible.End();
        if (isVisible) ImmediateGui::Get().OnDraw.Add(_whileVisible, DrawConsole);
    });
}

}  // namespace Engine::Desktop

/*
 * Covers the display with a bare Dear ImGui window for as long as a PixelMenu lives and puts
 * controls at given screen positions. The constructor pushes the font and colours and the
 * destructor pops them, so both must run within one ImGui frame.
 */
#include "netlib/demo/pixel_menu.h"

#include <imgui.h>

namespace SyncKit {
namespace {

constexpr size_t MaxTextSize = 64;

const std::pair<ImGuiCol, ImU32> Colors[] = {
    {ImGuiCol_Text, IM_COL32_WHITE},
    {ImGuiCol_FrameBg, IM_COL32_BLACK},
    {ImGuiCol_Button, IM_COL32_BLACK},
    {ImGuiCol_ButtonHovered, IM_COL32(40, 40, 40, 255)},
    {ImGuiCol_ButtonActive, IM_COL32(70, 70, 70, 255)},
};

}  // namespace

PixelMenu::PixelMenu(float fontSize) {
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("Menu", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
    // Scaling down from the largest font blurs less than scaling up: from size 32, a fontSize of
    // 16 gives a scale of 0.5. At least one font must be loaded.
    ImFont* const largest = std::ranges::max(io.Fonts->Fonts, {}, &ImFont::FontSize);
    ImGui::PushFont(largest);
    ImGui::SetWindowFontScale(fontSize / largest->FontSize);
    for (const auto& [part, color] : Colors) ImGui::PushStyleColor(part, color);
}

PixelMenu::~PixelMenu() {
    for (; _controlCount > 0; --_controlCount) ImGui::PopID();
    ImGui::PopStyleColor(std::size(Colors));
    ImGui::PopFont();
    ImGui::End();
}

void PixelMenu::Label(Vec2 position, Vec2 size, const std::string& text) {
    // Disabling blocks clicks but would also fade the label; an alpha of 1 prevents that.
    ImGui::PushStyleVar(ImGuiStyleVar_DisabledAlpha, 1);
    ImGui::BeginDisabled();
    Button(position, size, text);
    ImGui::EndDisabled();
    ImGui::PopStyleVar();
}

void PixelMenu::TextField(Vec2 position, Vec2 size, std::string& text) {
    BeginControl(position);
    // A field has no alignment of its own, so the padding centres the text.
    const ImVec2 textSize = ImGui::CalcTextSize(text.c_str());
    // With a width of 200, text 100 wide and font size 16, the margin is 50 - 4 = 46; text too
    // wide for the field gets 0.
    const float margin = std::max((size.x - textSize.x) / 2 - ImGui::GetFontSize() / 4, 0.f);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {margin, (size.y - ImGui::GetFontSize()) / 2});
    ImGui::SetNextItemWidth(size.x);
    char buffer[MaxTextSize + 1] = {};
    text.copy(buffer, MaxTextSize);
    // Text beyond 64 bytes is cut in the buffer, but the caller's string changes only on an edit.
    if (ImGui::InputText("##text", buffer, sizeof buffer, ImGuiInputTextFlags_NoHorizontalScroll)) text = buffer;
    ImGui::PopStyleVar();
}

bool PixelMenu::Button(Vec2 position, Vec2 size, const std::string& text) {
    BeginControl(position);
    return ImGui::Button(text.c_str(), {size.x, size.y});
}

// The id is the control's place in the order of calls, so that order must hold from frame to frame
// for a field to keep its focus.
void PixelMenu::BeginControl(Vec2 position) {
    ImGui::PushID(_controlCount++);  // controls may have the same text
    ImGui::SetCursorScreenPos({position.x, position.y});
}

}  // namespace SyncKit

/*
 * Connects Dear ImGui to SDL and OpenGL, and draws whatever has subscribed to the immediate GUI.
 * Draw notes whether there are subscribers, and Take and WantsText go by that note until the next
 * Draw. Without subscribers no ImGui frame is begun, and the game receives all events.
 */
#include "engine/desktop/gui_layer.h"

#include <span>

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/core/immediate_gui.h"
#include "engine/core/log.h"

namespace Engine::Desktop {
namespace {

constexpr const char* FontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float FontPixels[] = {17, 32};  // the first is the default

void ApplyStyle() {
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 6;
    style.FrameRounding = style.GrabRounding = 4;
    style.FramePadding = {8, 5};
    style.Colors[ImGuiCol_WindowBg] = {0.04f, 0.07f, 0.13f, 0.96f};
    // Without the file no font is added, and ImGui falls back on its built-in one.
    if (!std::filesystem::exists(FontFile)) return;
    for (const float pixels : FontPixels) ImGui::GetIO().Fonts->AddFontFromFileTTF(FontFile, pixels);
}

}  // namespace

GuiLayer::GuiLayer() : _context(ImGui::CreateContext()) {
    // Keeps ImGui from loading and saving window positions in an ini file.
    ImGui::GetIO().IniFilename = nullptr;
    // Fonts have to be added before the first frame, when the backend builds their texture.
    ApplyStyle();
    ImGui_ImplSDL2_InitForOpenGL(SDL_GL_GetCurrentWindow(), SDL_GL_GetCurrentContext());
    ImGui_ImplOpenGL3_Init("#version 300 es");
}

GuiLayer::~GuiLayer() {
    // The backends keep their data in the context, so they go before it.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(_context);
}

bool GuiLayer::Take(const SDL_Event& event) const {
    // Releases go to both sides, so that nothing stays held on either.
    if (_isShown || event.type == SDL_KEYUP) ImGui_ImplSDL2_ProcessEvent(&event);
    if (!_isShown) return false;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEWHEEL: return ImGui::GetIO().WantCaptureMouse;
        case SDL_KEYDOWN:
        // Keys are withheld only while a text field has the focus; otherwise the game gets them
        // even with a window shown.
        case SDL_TEXTINPUT: return WantsText();
        default: return false;
    }
}

bool GuiLayer::WantsText() const {
    return _isShown && ImGui::GetIO().WantTextInput;
}

int GuiLayer::Draw(glm::ivec2 screenSize) {
    const Event<>& onDraw = ImmediateGui::Get().OnDraw;
    _isShown = onDraw.Count() > 0;
    if (!_isShown) return 0;

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // A capture need not have the window's size.
    ImGuiIO& io = ImGui::GetIO();
    // Overrides the size the SDL backend has just set, so it must stand between that call and
    // ImGui::NewFrame. The size is in units rather than pixels: 1600 pixels at a scale of 2 make
    // 800.
    io.DisplaySize = {screenSize.x / io.DisplayFramebufferScale.x, screenSize.y / io.DisplayFramebufferScale.y};
    ImGui::NewFrame();
    Log::Guarded(onDraw);
    ImGui::Render();

    ImDrawData& data = *ImGui::GetDrawData();
    ImGui_ImplOpenGL3_RenderDrawData(&data);
    int drawCalls = 0;
    // Each command in a list counts as one draw call.
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) drawCalls += list->CmdBuffer.Size;
    return drawCalls;
}

}  // namespace Engine::Desktop

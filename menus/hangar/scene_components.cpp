/*
 * Holds small components that share no state: one turns the sky, one fades a text in and out, and
 * two answer a press by loading a scene or opening a link.
 */
#include "menus/hangar/scene_components.h"

#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/graphics/lighting.h"
#include "platform/client_settings.h"

namespace Aerovant::Menus {
namespace {

constexpr float ToastFadeSeconds = 0.2f;
constexpr float ToastSeconds = 2;

}  // namespace

void SkyRotation::Update() {
    const Atmosphere* const atmosphere = Atmosphere::Current();
    if (atmosphere && atmosphere->sky)
        atmosphere->sky->SetFloat("_Rotation", static_cast<float>(Time::Now() * RotateSpeed));
}

void MenuToast::Fade() {
    // Finishes a toast that is still running, so that two sequences never fade the same text. The
    // new one fades in until 0.2 s and out from 2 s to 2.2 s.
    _sequence.Complete();
    auto& text = Owner().Require<Ui::Text>();
    _sequence = Tween::Sequence(this)
                    .Insert(0, text.FadeTo(1, ToastFadeSeconds))
                    .Insert(ToastSeconds, text.FadeTo(0, ToastFadeSeconds));
}

void StartButton::PointerDown(const Ui::Pointer&) {
    Scenes::Get().LoadAsync("BriefingScene");
}

void WhatsAppIcon::Start() {
    Owner().Require<Ui::Button>().OnClick.Add(
        this, [] { Application::Get().OpenUrl(Platform::ClientSettings::Current().links.chatGroup); });
}

}  // namespace Aerovant::Menus

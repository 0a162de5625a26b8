/*
 * Describes sounds as lists of voices to be synthesised. Each function makes its sound at the
 * first call and returns the same object from then on, so `AudioMixer`, which caches by pointer,
 * synthesises it once.
 */
#include "content/sounds/sounds.h"

namespace Aerovant::Content::Sounds {

using namespace Engine;
using enum Voice::Wave;

SharedSound Explosion() {
    // The three voices start together; the second noise lasts the full 2.2 seconds.
    static const SharedSound sound = std::make_shared<Sound>(
        Sound{2.2f,
              {{.wave = Noise, .startHertz = 5000, .endHertz = 500, .length = 0.4f, .volume = 0.7f, .decay = 12},
               {.wave = Noise, .startHertz = 500, .endHertz = 70, .length = 2.2f, .volume = 0.9f, .decay = 2.2f},
               {.wave = Sine, .startHertz = 95, .endHertz = 30, .length = 0.9f, .volume = 0.8f, .decay = 5}}});
    return sound;
}

SharedSound LockingBeep() {
    // The tone fills 0.08 of 0.22 seconds, so a loop has 0.14 of silence between beeps.
    static const SharedSound sound = std::make_shared<Sound>(
        Sound{0.22f, {{.wave = Square, .startHertz = 880, .endHertz = 880, .length = 0.08f, .volume = 0.1f}}});
    return sound;
}

SharedSound LockedBeep() {
    static const SharedSound sound = std::make_shared<Sound>(
        Sound{0.45f, {{.wave = Square, .startHertz = 1320, .endHertz = 1320, .length = 0.42f, .volume = 0.1f}}});
    return sound;
}

}  // namespace Aerovant::Content::Sounds

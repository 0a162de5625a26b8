#pragma once

#include "engine/audio/sound.h"

/// The game's sounds, for an `AudioSource`.
namespace Aerovant::Content::Sounds {

Engine::SharedSound Explosion();
/// One beep and the pause after it, while a missile seeks its lock.
Engine::SharedSound LockingBeep();
/// The high tone of the lock.
Engine::SharedSound LockedBeep();

}  // namespace Aerovant::Content::Sounds

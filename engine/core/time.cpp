/*
 * Reads and sets the clock of the thread's current world, so every call here throws when there is
 * none.
 */
#include "engine/core/time.h"

#include "engine/core/world.h"

namespace Engine::Time {

double Now() {
    const FrameClock& clock = World::Current().Clock();
    return clock.isInFixedStep ? clock.FixedTime() : clock.time;
}

float Delta() {
    const FrameClock& clock = World::Current().Clock();
    return clock.isInFixedStep ? FixedDelta : clock.delta;
}

double Unscaled() {
    return World::Current().Clock().unscaledTime;
}
float UnscaledDelta() {
    return World::Current().Clock().unscaledDelta;
}
float Scale() {
    return World::Current().Clock().scale;
}
void SetScale(float scale) {
    World::Current().Clock().scale = scale;
}
uint64_t Frame() {
    return World::Current().Clock().frame;
}
DateTime DeviceUtcNow() {
    // The clock comes from the world's options, so a host can supply its own; the default is the
    // system's.
    return World::Current().Options().deviceClock();
}

}  // namespace Engine::Time

#pragma once

#include <memory>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"

namespace Engine {

class Object;

enum class Ease { Linear, OutQuad, InOutSine };
enum class LoopKind { Restart, Yoyo };

/// A handle to a timeline of animations and callbacks. It plays from the frame in which it is made, in scaled time,
/// and dies with its target. The handle need not be kept, and every operation on a finished one does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    /// Called when the animation begins; returns the function that shows a given eased fraction of it.
    using Begin = std::function<std::function<void(float)>()>;

    Tween() = default;

    /// An empty timeline to append to.
    static Tween Sequence(Lifetime target);
    static Tween Animate(Lifetime target, float seconds, Begin begin);

    /// Animates a value from what `get` returns when the animation begins.
    template <class Get, class Set, class T>
    static Tween To(Lifetime target, Get get, Set set, T end, float seconds) {
        return Animate(std::move(target), seconds, [=] {
            return [set, end, start = T(get())](float t) { set(t == 1 ? end : start + (end - start) * t); };
        });
    }

    static Tween Scale(Object& target, Vec3 scale, float seconds);

    /// These take over the other tween's animations and its completion, but not its loops.
    Tween Append(const Tween& other) const;
    Tween Insert(float time, const Tween& other) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action callback) const;
    Tween OnComplete(Action callback) const;

    /// For the animations added so far. The default is `OutQuad`.
    Tween SetEase(Ease ease) const;
    Tween SetLoops(int count, LoopKind kind = LoopKind::Restart) const;
    /// Plays on while the time scale is 0.
    Tween SetUnscaled() const;

    bool IsPlaying() const;
    /// Jumps to the end, running the callbacks on the way.
    void Complete() const;
    /// Stops where it is.
    void Kill() const;

    struct Timeline;

private:
    std::weak_ptr<Timeline> _timeline;
};

}  // namespace Engine

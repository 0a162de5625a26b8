/*
 * Plays timelines of eased animations and callbacks in the tween phase of the current world. The
 * player owns the timelines and a Tween holds only a weak pointer, so once a finished timeline is
 * dropped, calls through its handles do nothing. Each frame a timeline advances its clock and
 * seeks to the new time, visiting its steps in order of start and showing those whose fraction has
 * changed. At the end it loops or finishes. Inserting one tween into another moves the steps
 * across and retires the source.
 */
#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace Engine {
namespace {

// Each curve runs from 0 to 1. At t = 0.25 they give 0.25, 1 - 0.75 * 0.75 = 0.4375 and about
// 0.146.
float Eased(Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(Pi * t);
    }
    return t;
}

}  // namespace

struct Tween::Timeline {
    /// An animation, or with no `begin` a callback.
    struct Step {
        Lifetime target;
        float start = 0;
        float length = 0;
        Begin begin;
        Action callback;
        Ease ease = Ease::OutQuad;
        std::function<void(float)> show;
        // -1 is no real fraction, so the first one to be shown always counts as a change.
        float shownFraction = -1;
    };

    Lifetime target;
    std::vector<Step> steps;  // in order of start
    Action onComplete;
    float length = 0;
    float elapsed = 0;
    int loopsLeft = 1;
    LoopKind loopKind = LoopKind::Restart;
    bool isReversed = false;
    bool isUnscaled = false;
    bool isOver = false;

    bool IsPlaying() const { return !isOver && target.IsAlive(); }

    void Add(Step step) {
        length = std::max(length, step.start + step.length);
        // A step goes behind those with the same start, so these play in the order they were
        // added.
        steps.insert(std::ranges::upper_bound(steps, step.start, {}, &Step::start), std::move(step));
    }

    void Seek(float time) {
        for (size_t i = 0; i < steps.size() && IsPlaying(); ++i) {
            Step& step = steps[i];
            // Steps still ahead are passed over. In reverse, though, an animation that has begun
            // must be taken back to 0: with a start of 2, a time of 1.9 clamps to that.
            if (!step.target.IsAlive() || (time < step.start && !(isReversed && step.show))) continue;
            // Once its time has come, a step without length gets 1 here and is never divided by 0.
            const float fraction = time >= step.start + step.length ? 1 : Clamp01((time - step.start) / step.length);
            // This keeps a callback from running again in each later frame, until a restart resets
            // the fraction.
            if (std::exchange(step.shownFraction, fraction) == fraction) continue;
            if (!step.begin) {
                Action(step.callback)();  // a copy, since it may add steps
                continue;
            }
            // Kept for later loops, so that a restart animates from the first start value and not
            // from where the last loop ended.
            if (!step.show) step.show = step.begin();
            step.show(Eased(step.ease, fraction));
        }
    }

    void Advance(float seconds) {
        elapsed += seconds;
        // The tolerance absorbs rounding in the summed frame times: with a length of 1, 0.999995
        // counts as the end.
        const float played = elapsed >= length - 1e-5f ? length : elapsed;
        Seek(isReversed ? length - played : played);
        // The length is read again, since a callback may have added steps beyond the old end; the
        // timeline then plays on.
        if (played < length || !IsPlaying()) return;
        // The count includes the pass just played, so 3 gives three passes in all.
        if (loopsLeft != Forever && --loopsLeft <= 0) return Finish();

        // The surplus carries over: with a length of 1, 1.25 elapsed leaves 0.25 for the next
        // loop.
        elapsed = std::max(0.f, elapsed - length);
        if (loopKind == LoopKind::Yoyo) {
            isReversed = !isReversed;
        } else {
            for (Step& step : steps) step.shownFraction = -1;
        }
    }

    void Finish() {
        if (!IsPlaying()) return;
        // Set before the callback, so that completing the tween from inside it does not run it
        // again.
        isOver = true;
        if (onComplete) onComplete();
    }
};

namespace {

class TweenPlayer : public Tracked {
public:
    TweenPlayer() { World::Current().Phases().tweens.Add(this, &TweenPlayer::Advance); }

    std::vector<std::shared_ptr<Tween::Timeline>> timelines;

private:
    void Advance() {
        // Timelines made by callbacks during this round wait for the next one. They may make the
        // vector grow, but each timeline stays in place behind its pointer.
        for (size_t i = 0, count = timelines.size(); i < count; ++i) {
            Tween::Timeline& timeline = *timelines[i];
            const float delta = timeline.isUnscaled ? Time::UnscaledDelta() : Time::Delta();
            if (timeline.IsPlaying()) Log::Guarded([&] { timeline.Advance(delta); });
        }
        std::erase_if(timelines, [](const auto& timeline) { return !timeline->IsPlaying(); });
    }
};

}  // namespace

Tween Tween::Sequence(Lifetime target) {
    Tween tween;
    tween._timeline = WorldState<TweenPlayer>().timelines.emplace_back(std::make_shared<Timeline>());
    tween._timeline.lock()->target = std::move(target);
    return tween;
}

Tween Tween::Animate(Lifetime target, float seconds, Begin begin) {
    const Tween tween = Sequence(target);
    tween._timeline.lock()->Add({.target = std::move(target), .length = seconds, .begin = std::move(begin)});
    return tween;
}

Tween Tween::Scale(Object& target, Vec3 scale, float seconds) {
    // The lambdas hold a bare reference and rely on Seek passing over a step whose target is gone.
    return To(
        target, [&target] { return target.LocalScale(); }, [&target](Vec3 value) { target.SetLocalScale(value); },
        scale, seconds);
}

Tween Tween::Append(const Tween& other) const {
    const auto timeline = _timeline.lock();
    return Insert(timeline ? timeline->length : 0, other);
}

Tween Tween::Insert(float time, const Tween& other) const {
    const auto timeline = _timeline.lock(), source = other._timeline.lock();
    if (!timeline || !source || source->isOver) return *this;
    source->isOver = true;
    // Finish does nothing for a retired source, so its completion becomes a callback at its end.
    if (source->onComplete)
        source->Add({.target = source->target, .start = source->length, .callback = source->onComplete});
    for (Timeline::Step& step : source->steps) {
        step.start += time;
        timeline->Add(std::move(step));
    }
    // An interval can make the source longer than its steps, and that pause is kept.
    timeline->length = std::max(timeline->length, time + source->length);
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    if (const auto timeline = _timeline.lock()) timeline->length += seconds;
    return *this;
}

Tween Tween::AppendCallback(Action callback) const {
    if (const auto timeline = _timeline.lock(); timeline && callback) {
        timeline->Add({.target = timeline->target, .start = timeline->length, .callback = std::move(callback)});
    }
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    if (const auto timeline = _timeline.lock()) timeline->onComplete = std::move(callback);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto timeline = _timeline.lock()) {
        for (Timeline::Step& step : timeline->steps) step.ease = ease;
    }
    return *this;
}

Tween Tween::SetLoops(int count, LoopKind kind) const {
    if (const auto timeline = _timeline.lock()) {
        timeline->loopsLeft = count;
        timeline->loopKind = kind;
    }
    return *this;
}

Tween Tween::SetUnscaled() const {
    if (const auto timeline = _timeline.lock()) timeline->isUnscaled = true;
    return *this;
}

bool Tween::IsPlaying() const {
    const auto timeline = _timeline.lock();
    return timeline && timeline->IsPlaying();
}

void Tween::Complete() const {
    if (const auto timeline = _timeline.lock()) {
        // Loops still to come are left out.
        timeline->Seek(timeline->length);
        timeline->Finish();
    }
}

void Tween::Kill() const {
    // The completion callback does not run, and the player drops the timeline in its next round.
    if (const auto timeline = _timeline.lock()) timeline->isOver = true;
}

}  // namespace Engine

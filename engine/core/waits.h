#pragma once

#include "engine/core/scheduler.h"
#include "engine/core/time.h"

// What routines and tasks wait for, as in `co_await WaitSeconds(0.5f)`. Each lasts until a later frame at least,
// except where it says otherwise.
namespace Engine {

class NextFrame : public Wait {
public:
    bool IsOver() const override { return Time::Frame() > _frame; }

private:
    uint64_t _frame = Time::Frame();
};

/// Over once a frame has been drawn: this one, unless its drawing is already behind us.
class EndOfFrame final : public Wait {
public:
    EndOfFrame();
    bool IsOver() const override { return Time::Frame() >= _frame; }
    ResumePoint Point() const override { return ResumePoint::EndOfFrame; }

private:
    uint64_t _frame;
};

/// Over after the physics of the next fixed step.
class NextFixedStep final : public Wait {
public:
    NextFixedStep();
    bool IsOver() const override;
    ResumePoint Point() const override { return ResumePoint::AfterFixedStep; }

private:
    uint64_t _step;
};

/// Counts scaled time, so it stands still while the game does.
class WaitSeconds final : public NextFrame {
public:
    explicit WaitSeconds(double seconds) : _end(Time::Now() + seconds) {}
    bool IsOver() const override { return NextFrame::IsOver() && Time::Now() >= _end - 1e-6; }

private:
    double _end;
};

class WaitUnscaledSeconds final : public NextFrame {
public:
    explicit WaitUnscaledSeconds(double seconds) : _end(Time::Unscaled() + seconds) {}
    bool IsOver() const override { return NextFrame::IsOver() && Time::Unscaled() >= _end - 1e-6; }

private:
    double _end;
};

}  // namespace Engine

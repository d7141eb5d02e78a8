// Stepping, resetting and seeking a keyframe curve.
#include "animation/QuickAnimationFloatSerie.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

// The base receives length 0 because the keyframes are not checked yet; the body then sets
// `frames` to the end of the first segment. A series that is too short is marked finished, so it
// never steps and the manager drops it on its next tick.
QuickAnimationFloatSerie::QuickAnimationFloatSerie(std::vector<QAKeyframe> keyframes_,
                                                   UpdateMethod updateMethod_, Time::WallClock startTime_,
                                                   FinishMethod finishMethod_, bool isUnscaled_)
    : QuickAnimationBase(0.0f, startTime_, std::move(finishMethod_), isUnscaled_),
      updateMethod(std::move(updateMethod_)), keyframes(std::move(keyframes_)) {
    if (!IsValid()) {
        Log::Error("A keyframe series needs at least two keyframes.");
        finished = true;
        return;
    }
    frames = Key(1).frames;
    currentVal = Key(0).value;
}

QuickAnimationFloatSerie::QuickAnimationFloatSerie(std::vector<QAKeyframe> keyframes_,
                                                   UpdateMethod updateMethod_, FinishMethod finishMethod_,
                                                   bool isUnscaled_)
    : QuickAnimationFloatSerie(std::move(keyframes_), std::move(updateMethod_), Time::Now(),
                               std::move(finishMethod_), isUnscaled_) {}

// The value is reported before the finish callback, so the receiver already has the final value
// when that callback runs.
void QuickAnimationFloatSerie::Update() {
    if (!IsValid() || !CheckUpdate()) {
        return;
    }
    if (speed >= 0.0f) {
        StepForward();
    } else {
        StepBackward();
    }
    Report();
    UpdateEnd();
}

// With keyframes at 0, 10 and 30, a counter at 9.5 and a step of 1 reaches 10.5. That ends the
// first segment, so the index becomes 2, `frames` becomes 30, and the value is read half a frame
// into the second segment.
void QuickAnimationFloatSerie::StepForward() {
    if (animationIndex > LastIndex()) { // played to the end, then un-finished by hand: stay at the end
        animationIndex = LastIndex() + 1;
        finished = true;
        currentVal = Key(LastIndex()).value;
        return;
    }
    // UpdateFrame compares with `frames`, the end of the current segment, so `finished` may mean
    // only that this segment is over. It is cleared below when another one follows.
    if (!UpdateFrame()) {
        currentVal = SegmentValue();
        return;
    }
    // Stands as the final value when this is the last keyframe, so an overshooting counter still
    // ends exactly on it.
    currentVal = Key(animationIndex).value;
    ++animationIndex;
    if (animationIndex > LastIndex()) {
        return; // the last keyframe is reached: finished stays set
    }
    frames = Key(animationIndex).frames;
    finished = false;
    currentVal = SegmentValue();
}

// With keyframes at 0, 10 and 30, a counter at 10.5 in the second segment and a step of -1 reaches
// 9.5. The index drops to 1, `frames` to 10, and the value comes from the first segment.
void QuickAnimationFloatSerie::StepBackward() {
    // After playing to the end the index is one past the last keyframe; reversing from there needs
    // it back in range before Key is used.
    animationIndex = std::clamp(animationIndex, 0, LastIndex());
    // UpdateFrame is not used because it ends a backward run at position 0, while this curve ends
    // at its first keyframe, wherever that lies.
    currentFrame += FrameStep();
    if (animationIndex == 0 || currentFrame <= Key(animationIndex - 1).frames) {
        // The segment's start is passed: take that keyframe's value and step back one keyframe.
        const int reached = std::max(animationIndex - 1, 0);
        currentVal = Key(reached).value;
        animationIndex = reached;
        frames = Key(animationIndex).frames;
        finished = animationIndex == 0;
        if (!finished) {
            currentVal = SegmentValue();
        }
        return;
    }
    finished = false;
    currentVal = SegmentValue();
}

float QuickAnimationFloatSerie::SegmentValue() const {
    if (animationIndex <= 0) {
        return Key(0).value;
    }
    if (animationIndex > LastIndex()) {
        return Key(LastIndex()).value;
    }
    const QAKeyframe& from = Key(animationIndex - 1);
    // Evaluate holds the value only at the far end of a segment, so the near end is held here.
    // This also covers a counter that has not yet reached a first keyframe placed after 0.
    if (currentFrame <= from.frames) {
        return from.value;
    }
    return QAKeyframe::Evaluate(currentFrame, from, Key(animationIndex));
}

// The base call clears `finished`, but its counter is based on `frames`, which here is one
// segment's end, so both branches set the counter again. The finish callback is not called.
void QuickAnimationFloatSerie::Reset() {
    if (!IsValid()) {
        return;
    }
    QuickAnimationBase::Reset();
    if (speed >= 0.0f) {
        animationIndex = 0;
        frames = Key(0).frames;
        currentFrame = 0.0f;
        currentVal = Key(0).value;
    } else {
        animationIndex = LastIndex();
        frames = Key(LastIndex()).frames;
        currentFrame = frames;
        currentVal = Key(LastIndex()).value;
    }
    Report();
}

void QuickAnimationFloatSerie::SetNormalizedTime(float time) {
    if (!IsValid()) {
        return;
    }
    // Scaled by the last keyframe's position, since `frames` covers only the current segment: 0.5
    // on a curve ending at 30 gives 15.
    currentFrame = time * Key(LastIndex()).frames;
    PlaceAtCurrentFrame();
    Report();
    UpdateEnd();
}

// With keyframes at 0, 10 and 30 and the counter at 10, forward play picks index 2, the segment
// about to start, and backward play picks index 1, the segment ending there.
void QuickAnimationFloatSerie::PlaceAtCurrentFrame() {
    const float start = Key(0).frames;
    const float end = Key(LastIndex()).frames;
    const bool forward = speed >= 0.0f;
    if (forward && currentFrame >= end) {
        animationIndex = LastIndex() + 1;
        frames = end;
        finished = true;
        currentVal = Key(LastIndex()).value;
        return;
    }
    if (!forward && currentFrame <= start) {
        animationIndex = 0;
        frames = start;
        finished = true;
        currentVal = Key(0).value;
        return;
    }
    finished = false;
    if (forward && currentFrame < start) {
        animationIndex = 0; // before the first keyframe: the next step moves into the first segment
    } else {
        // Forwards a segment runs [from, to); backwards (from, to], so a keyframe exactly at the counter
        // ends the segment in the direction of play.
        animationIndex = 1;
        // Stopping at LastIndex keeps Key in range; a backward counter beyond the end stays in the
        // last segment.
        while (animationIndex < LastIndex() && (forward ? Key(animationIndex).frames <= currentFrame
                                                        : Key(animationIndex).frames < currentFrame)) {
            ++animationIndex;
        }
    }
    frames = Key(animationIndex).frames;
    currentVal = SegmentValue();
}

void QuickAnimationFloatSerie::Report() {
    if (updateMethod) {
        updateMethod(currentVal);
    }
}

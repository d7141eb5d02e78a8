// The in-app rating, asked for once: request the review flow, launch it, and remember that it was
// shown. The answers come on later frames, so a second ask while one waits starts nothing.
#pragma once

#include "platform/review/ReviewService.h"

#include <functional>
#include <string>

class ReviewFlow {
public:
    struct Hooks {
        /// Writes the save file.
        std::function<void()> save;
        /// Sends one analytics design event.
        std::function<void(const std::string&)> sendEvent;
    };

    /// review must outlive the flow; reviewShown is the save's flag, kept in place.
    ReviewFlow(ReviewService& review, bool& reviewShown, Hooks hooks)
        : review_(review), reviewShown_(reviewShown), hooks_(std::move(hooks)) {}

    /// Starts the flow unless it was shown already or is waiting for an answer.
    void Open();
    bool isRunning() const { return isRunning_; }

private:
    void Launch(const ReviewInfo& info);
    void Launched(ReviewErrorCode error);

    ReviewService& review_;
    bool& reviewShown_;
    Hooks hooks_;
    bool isRunning_ = false;
};

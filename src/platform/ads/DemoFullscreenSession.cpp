// Countdown, close rule and reward of a demo full-screen advert.
#include "platform/ads/DemoFullscreenSession.h"

#include <algorithm>
#include <cmath>

// Models one demo advert as elapsed time set against a fixed countdown. Time enters only through
// Tick; the labels, the close rule and the next-change time are worked out from the two on
// request, so nothing needs refreshing. Tick, Click and Close do nothing once the session is
// closed, and they reach the owner through Run. A negative countdown counts as zero.
DemoFullscreenSession::DemoFullscreenSession(DemoAdKind kind, float countdownSeconds, Handlers handlers)
    : kind_(kind), countdown_(std::max(0.0f, countdownSeconds)), handlers_(std::move(handlers)) {}

void DemoFullscreenSession::Tick(float seconds) {
    if (closed_) {
        return;
    }
    elapsed_ += std::max(0.0f, seconds);
    if (kind_ == DemoAdKind::Rewarded && !rewardEarned_ && elapsed_ >= countdown_) {
        // Set before the handler runs, so a Tick made from inside it cannot pay twice. A zero
        // countdown pays on the first Tick.
        rewardEarned_ = true;
        Run(handlers_.onRewarded);
    }
}

void DemoFullscreenSession::Click() {
    if (!closed_) {
        Run(handlers_.onClicked);
    }
}

bool DemoFullscreenSession::Close() {
    if (closed_ || !CanClose()) {
        return false;
    }
    // Marked first, so a Close from within onClosed returns false. No member is read after Run,
    // which may release the last owner.
    closed_ = true;
    Run(handlers_.onClosed);
    return true;
}

float DemoFullscreenSession::SecondsLeft() const {
    return std::max(0.0f, countdown_ - elapsed_);
}

int DemoFullscreenSession::WholeSecondsLeft() const {
    // Frame times add up with rounding errors; a millisecond over a whole second still shows it.
    return static_cast<int>(std::ceil(SecondsLeft() - 0.001f));
}

std::optional<float> DemoFullscreenSession::SecondsUntilNextChange() const {
    const float left = SecondsLeft();
    if (closed_ || left <= 0.0f) {
        return std::nullopt;
    }
    // The label drops a whole second at each step of WholeSecondsLeft; the last step is the end itself.
    const int whole = WholeSecondsLeft();
    // With 2.5 s left the label shows 3, and 2.5 - 2.001 = 0.499 s later it turns to 2.
    return whole > 1 ? left - (static_cast<float>(whole - 1) + 0.001f) : left;
}

bool DemoFullscreenSession::CanClose() const {
    return kind_ == DemoAdKind::Rewarded || SecondsLeft() <= 0.0f;
}

std::string DemoFullscreenSession::Title() const {
    switch (kind_) {
    case DemoAdKind::Rewarded:
        return "Rewarded advert";
    case DemoAdKind::Interstitial:
        return "Interstitial advert";
    case DemoAdKind::AppOpen:
        return "App-open advert";
    }
    return "Advert";
}

std::string DemoFullscreenSession::StatusLine() const {
    const int left = WholeSecondsLeft();
    if (kind_ == DemoAdKind::Rewarded) {
        return rewardEarned_ ? "Reward granted" : "Reward in " + std::to_string(left) + " s";
    }
    return left > 0 ? "Close in " + std::to_string(left) + " s" : "You can close this advert";
}

std::string DemoFullscreenSession::CloseLabel() const {
    if (kind_ == DemoAdKind::Rewarded && !rewardEarned_) {
        return "Close (no reward)";
    }
    return CanClose() ? "Close" : std::to_string(WholeSecondsLeft());
}

void DemoFullscreenSession::Run(const std::function<void()>& handler) {
    // Yields null instead of throwing when no shared_ptr owns the session.
    const auto keepAlive = weak_from_this().lock();
    if (handler) {
        auto copy = handler;
        copy();
    }
}

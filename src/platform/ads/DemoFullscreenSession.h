// One demo full-screen advert on screen: its countdown, the close button's rule and the reward.
// A rewarded advert can be closed at any time but pays only once its countdown has run out; the other
// kinds can be closed only after the countdown.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

enum class DemoAdKind { Rewarded, Interstitial, AppOpen };

class DemoFullscreenSession : public std::enable_shared_from_this<DemoFullscreenSession> {
public:
    struct Handlers {
        std::function<void()> onRewarded;
        std::function<void()> onClicked;
        std::function<void()> onClosed;
    };

    DemoFullscreenSession(DemoAdKind kind, float countdownSeconds, Handlers handlers);

    /// Advances the countdown by unscaled seconds.
    void Tick(float seconds);
    /// A tap on the advert's body.
    void Click();
    /// A tap on the close button; false (and nothing happens) while it may not close yet.
    bool Close();

    DemoAdKind kind() const { return kind_; }
    float SecondsLeft() const;
    /// The countdown as the label shows it, in whole seconds rounded up.
    int WholeSecondsLeft() const;
    bool CanClose() const;
    /// Seconds until the countdown next changes what the advert shows or allows; none once it is over.
    std::optional<float> SecondsUntilNextChange() const;
    bool IsRewardEarned() const { return rewardEarned_; }
    bool IsClosed() const { return closed_; }
    /// The advert's labels, as drawn: its kind, the countdown line and the close button's text.
    std::string Title() const;
    std::string StatusLine() const;
    std::string CloseLabel() const;

private:
    /// Runs a handler; the session outlives the call even if the handler lets go of it.
    void Run(const std::function<void()>& handler);

    DemoAdKind kind_;
    float countdown_;
    float elapsed_ = 0.0f;
    bool rewardEarned_ = false;
    bool closed_ = false;
    Handlers handlers_;
};

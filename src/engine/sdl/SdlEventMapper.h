// Turns SDL's events into the engine's: pointer, fingers and keys into Input (pixels, origin lower-left),
// window size into Screen, and app-state changes into Application notifications.
#pragma once

#include <set>

struct SDL_Window;
union SDL_Event;

class SdlEventMapper {
public:
    /// With a window, the drawable size is read from its GL surface on resize; without one (tests)
    /// the window size is taken as the drawable size.
    explicit SdlEventMapper(SDL_Window* window = nullptr);

    /// Handles every pending event.
    void PumpAll();
    void Handle(const SDL_Event& event);
    /// The window size in points and its drawable size in pixels (they differ on high-density screens).
    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    /// Spread assumed for a pinch gesture whose fingers SDL cannot show us (fraction of the window).
    static constexpr float kNominalGestureSpread = 0.2f;

private:
    void HandleWindowEvent(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleGesture(const SDL_Event& event);
    void SetPaused(bool minimised, bool background);
    void SetFocused(bool focused);
    void UpdatePaused();
    float PixelX(float pointsX) const;
    float PixelY(float pointsY) const;

    SDL_Window* window_;
    int windowWidth_ = 1;
    int windowHeight_ = 1;
    int drawableWidth_ = 1;
    int drawableHeight_ = 1;
    bool minimised_ = false;
    bool background_ = false;
    bool paused_ = false;
    bool focused_ = true;
    bool quitRaised_ = false;
    std::set<long long> fingersDown_;
};

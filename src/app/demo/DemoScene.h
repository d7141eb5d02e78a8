// The demo scene that stands in for the main menu and the puzzle until their scenes exist: a small puzzle
// proving cameras with viewports, shared-texture tiles, text, a button with a sound, dragging and pinch zoom.
#pragma once

class Scene;

class DemoScene {
public:
    static constexpr const char* kName = "Demo";
    /// The catalogue picture the demo cuts into tiles (relative to the assets folder).
    static constexpr const char* kPicture = "pictures/catalogue/kingfisher.jpg";

    /// The scene's layout builder.
    static void Build(Scene& scene);
};
